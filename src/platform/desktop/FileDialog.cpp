#include "platform/desktop/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace corvella::platform {

namespace {

// QFileDialog insists that every file chosen in its several-files mode exists. Typed names that do not are taken as
// they are; a folder still opens in the dialog.
class OpenFilesDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty() ||
            std::any_of(files.begin(), files.end(), [](const QString& file) { return QFileInfo(file).isDir(); }))
            return QFileDialog::accept();
        QDialog::accept();
    }
};

} // namespace

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& title, const QStringList& nameFilters,
                                         const QString& startDirectory)
{
    OpenFilesDialog dialog(parent, title);
    dialog.setDirectory(startDirectory);
    // The platform's own dialogs cannot take names of files that do not exist.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString FileDialog::getExistingDirectory(QWidget* parent, const QString& title, const QString& startDirectory)
{
    return QFileDialog::getExistingDirectory(parent, title, startDirectory);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, title, suggested);
}

} // namespace corvella::platform
