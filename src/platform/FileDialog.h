#pragma once

#include "platform/Replaceable.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace corvella::platform {

class FileDialog : public Replaceable<FileDialog>
{
public:
    virtual ~FileDialog() = default;

    // Several files chosen in an open dialog; empty when cancelled. `nameFilters` are Qt name filters, the first one
    // selected; the dialog shows only their names. A typed name need not exist: it fails later, when it is read.
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& title, const QStringList& nameFilters);

    // A folder chosen by the user, or an empty text when cancelled.
    virtual QString getExistingDirectory(QWidget* parent, const QString& title, const QString& startDirectory);
};

} // namespace corvella::platform
