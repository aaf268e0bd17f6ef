#pragma once

#include "platform/system/Replaceable.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace corvella::platform {

class FileDialog : public Replaceable<FileDialog>
{
public:
    virtual ~FileDialog() = default;

    // Several files chosen in an open dialog that starts in `startDirectory`; empty when cancelled. `nameFilters` are
    // Qt name filters, the first one selected; the dialog shows only their names. A typed name need not exist: it
    // fails later, when it is read.
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& title, const QStringList& nameFilters,
                                         const QString& startDirectory);

    // A folder chosen by the user, or an empty text when cancelled.
    virtual QString getExistingDirectory(QWidget* parent, const QString& title, const QString& startDirectory);

    // A file name to save under, `suggested` offered first; empty when cancelled. The platform dialog asks before an
    // existing file is replaced.
    virtual QString getSaveFileName(QWidget* parent, const QString& title, const QString& suggested);
};

} // namespace corvella::platform
