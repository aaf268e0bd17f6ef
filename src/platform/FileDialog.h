#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvella::platform {

class FileDialog
{
public:
    // Several files chosen in an open dialog; empty when cancelled. `nameFilters` are Qt name filters, the first one
    // selected; the dialog shows only their names. A typed name need not exist: it fails later, when it is read.
    static QStringList getOpenFileNames(QWidget* parent, const QString& title, const QStringList& nameFilters);

    // A folder chosen by the user, or an empty text when cancelled.
    static QString getExistingDirectory(QWidget* parent, const QString& title, const QString& startDirectory);

    // Test seam: in test mode nothing is shown; each call records what it would have shown and takes the next answer
    // queued for its kind of dialog, or the cancelled answer when none is queued.
    struct Shown
    {
        QString title;
        QStringList nameFilters;
        bool operator==(const Shown&) const = default;
    };
    static void setTestMode(bool on);
    static QList<Shown> takeShown();
    static void setNextFileNames(const QStringList& fileNames);
    static void setNextDirectory(const QString& directory);
};

} // namespace corvella::platform
