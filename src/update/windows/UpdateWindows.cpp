#include "update/windows/UpdateWindows.h"

#include "platform/core/ApplicationTitle.h"
#include "platform/core/UrlOpener.h"
#include "platform/desktop/LongWork.h"
#include "platform/desktop/MessageBox.h"
#include "update/windows/PasswordForm.h"
#include "update/windows/UpgradeMessageForm.h"
#include "update/windows/WizardForm.h"

#include <QEventLoop>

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

UpdateWindows::~UpdateWindows()
{
    CloseUpgradeWindows();
    delete m_password.data();
}

bool UpdateWindows::AskUpgrade(const QString& message)
{
    if (!platform::LongWork::waitUntilNoneRuns())
        return false;
    QString title = platform::applicationTitle();
    if (title.contains(kPlaceholderTitle))
        title = kGenericTitle.toString();
    if (!m_upgradeMessage)
        m_upgradeMessage = new TauAutoUpgraderUpgradeMessageForm;
    m_upgradeMessage->FormFill(title, message);
    return acceptedThenFreed(m_upgradeMessage);
}

void UpdateWindows::ShowWizard(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade)
{
    if (!m_wizard)
        m_wizard = new TauAutoUpgraderWizardForm;
    m_wizard->FormShow(settings, std::move(abortUpgrade));
}

bool UpdateWindows::WizardExists() const
{
    return m_wizard;
}

void UpdateWindows::SetWizardFile(const QString& fileURL, const QString& allDownloading)
{
    if (m_wizard)
        m_wizard->SetFile(fileURL, allDownloading);
}

void UpdateWindows::SetWizardFileSize(const QString& fileSize)
{
    if (m_wizard)
        m_wizard->SetFileSize(fileSize);
}

void UpdateWindows::SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                                      const QString& estimatedTimeLeft)
{
    if (m_wizard)
        m_wizard->SetProgress(currentFilePercent, allFilesPercent, transferRate, estimatedTimeLeft);
}

void UpdateWindows::ShowWizardFinished()
{
    if (m_wizard)
        m_wizard->ShowFinished();
}

bool UpdateWindows::WaitForWizardClosed()
{
    if (!m_wizard)
        return false;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(m_wizard, &QObject::destroyed, &loop, &QEventLoop::quit);
    QObject::connect(m_wizard, &TauAutoUpgraderWizardForm::finishedByUser, &loop, [&finished] { finished = true; });
    m_wizard->raise();
    m_wizard->activateWindow();
    loop.exec();
    return finished;
}

std::optional<HttpCredentials> UpdateWindows::AskPassword(const QString& fileName, const QString& userName)
{
    if (!platform::LongWork::waitUntilNoneRuns())
        return std::nullopt;
    // Asked for by the download, the window belongs to the wizard, which waits at "Preparing" behind it.
    if (!m_password)
        m_password = new TauAutoUpgraderPasswordForm(m_wizard);
    m_password->FormFill(fileName, userName);
    const QPointer<TauAutoUpgraderPasswordForm> form = m_password;
    const bool accepted = form->exec() == QDialog::Accepted;
    // Freed meanwhile with the wizard by CloseUpgradeWindows, the window answers as a cancel.
    std::optional<HttpCredentials> entered;
    if (accepted && form)
        entered = form->Credentials();
    delete form.data();
    return entered;
}

void UpdateWindows::ShowError(const QString& text)
{
    if (!platform::LongWork::waitUntilNoneRuns())
        return;
    platform::ShowAppMessage(text, true, LoadMsg(msgWizardCaption));
}

void UpdateWindows::ShowInformation(const QString& text, const QString& caption)
{
    if (!platform::LongWork::waitUntilNoneRuns())
        return;
    platform::ShowAppMessage(text, false, caption);
}

bool UpdateWindows::AskSkipFile(const QString& text, const QString& caption)
{
    using platform::MessageBox;
    if (!platform::LongWork::waitUntilNoneRuns())
        return false;
    return MessageBox::instance().show(text, MessageBox::Yes | MessageBox::No, MessageBox::Yes, MessageBox::Warning,
                                       caption) == MessageBox::Yes;
}

void UpdateWindows::OpenInBrowser(const std::string& url)
{
    platform::UrlOpener& opener = platform::UrlOpener::instance();
    if (!opener.open(platform::UrlOpener::BrowserProgram, url))
        opener.open(platform::UrlOpener::Shell, url);
}

void UpdateWindows::CloseUpgradeWindows()
{
    delete m_upgradeMessage.data();
    delete m_wizard.data();
}

} // namespace corvella
