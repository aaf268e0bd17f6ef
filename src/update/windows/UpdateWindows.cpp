#include "update/windows/UpdateWindows.h"

#include "platform/desktop/ApplicationTitle.h"
#include "update/windows/PasswordForm.h"
#include "update/windows/UpgradeMessageForm.h"
#include "update/windows/WizardForm.h"

#include <QEventLoop>
#include <QPointer>

// The pictures live in the resources of a static library, which the linker leaves out unless they are named.
static void initUpdateWindowsResources()
{
    Q_INIT_RESOURCE(update_windows_pictures);
}

namespace corvella {

namespace {

// A title still holding the placeholder product name was never given the real one; the question then names the
// program generically rather than by the placeholder.
constexpr QStringView kPlaceholderTitle = u"Untitled Application";
constexpr QStringView kGenericTitle = u"<AppTitle>";

QPointer<TauAutoUpgraderUpgradeMessageForm> g_upgradeMessage;
QPointer<TauAutoUpgraderWizardForm> g_wizard;
QPointer<TauAutoUpgraderPasswordForm> g_password;

// Shows the modal window and frees it as soon as it has answered. The engine may free it before (CloseUpgradeWindows),
// which answers as a cancel.
bool acceptedThenFreed(QDialog* form)
{
    const QPointer<QDialog> alive(form);
    const bool accepted = form->exec() == QDialog::Accepted;
    delete alive.data();
    return accepted;
}

} // namespace

UpdateWindows::UpdateWindows()
{
    initUpdateWindowsResources();
}

bool UpdateWindows::AskUpgrade(const QString& message)
{
    QString title = platform::applicationTitle();
    if (title.contains(kPlaceholderTitle))
        title = kGenericTitle.toString();
    if (!g_upgradeMessage)
        g_upgradeMessage = new TauAutoUpgraderUpgradeMessageForm;
    g_upgradeMessage->FormFill(title, message);
    return acceptedThenFreed(g_upgradeMessage);
}

void UpdateWindows::ShowWizard(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade)
{
    if (!g_wizard)
        g_wizard = new TauAutoUpgraderWizardForm;
    g_wizard->FormShow(settings, std::move(abortUpgrade));
}

bool UpdateWindows::WizardExists() const
{
    return g_wizard;
}

void UpdateWindows::SetWizardFile(const QString& fileURL, const QString& allDownloading)
{
    if (g_wizard)
        g_wizard->SetFile(fileURL, allDownloading);
}

void UpdateWindows::SetWizardFileSize(const QString& fileSize)
{
    if (g_wizard)
        g_wizard->SetFileSize(fileSize);
}

void UpdateWindows::SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                                      const QString& estimatedTimeLeft)
{
    if (g_wizard)
        g_wizard->SetProgress(currentFilePercent, allFilesPercent, transferRate, estimatedTimeLeft);
}

void UpdateWindows::ShowWizardFinished()
{
    if (g_wizard)
        g_wizard->ShowFinished();
}

void UpdateWindows::WaitForWizardClosed()
{
    if (!g_wizard)
        return;
    QEventLoop loop;
    QObject::connect(g_wizard, &QObject::destroyed, &loop, &QEventLoop::quit);
    g_wizard->raise();
    g_wizard->activateWindow();
    loop.exec();
}

bool UpdateWindows::AskPassword(platform::TauCustomHTTP& transfer, const QString& fileName)
{
    if (!g_password)
        g_password = new TauAutoUpgraderPasswordForm;
    g_password->FormFill(transfer, fileName);
    return acceptedThenFreed(g_password);
}

void UpdateWindows::CloseUpgradeWindows()
{
    delete g_upgradeMessage.data();
    delete g_wizard.data();
}

} // namespace corvella
