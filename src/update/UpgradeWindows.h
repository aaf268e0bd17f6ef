#pragma once

#include "update/UpdateMessages.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace corvella {

// Download wizard settings, and the language of every update text. The engine applies Language to the message
// table when it is set.
struct TauAutoUpgraderWizard
{
    bool Enabled = true;
    // Shown in the wizard's 118 × 218 picture area when not null.
    QImage Pic118x218;
    TauAutoUpgraderLanguage Language = wlAuto;
    bool StayOnTop = true;
};

// What the user enters in the password window.
struct HttpCredentials
{
    QString userName;
    QString password;
};

// Everything through which the update check talks to the user: the upgrade question, the download wizard, the
// password window, its message boxes and the browser. The program's own stand behind it in update/windows; tests put
// scripted ones in their place. Every member runs on the main thread.
class UpgradeWindows
{
public:
    virtual ~UpgradeWindows() = default;

    // The upgrade question, modal: true when the user chose Yes.
    virtual bool AskUpgrade(const QString& message) = 0;

    // Creates the download wizard when there is none, fills its texts and shows it without waiting.
    // `abortUpgrade` is called when the user confirms that the update is to be aborted, after the wizard has closed.
    virtual void ShowWizard(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade) = 0;
    virtual bool WizardExists() const = 0;
    // The wizard's controls that the engine fills; each does nothing when no wizard exists.
    virtual void SetWizardFile(const QString& fileURL, const QString& allDownloading) = 0;
    virtual void SetWizardFileSize(const QString& fileSize) = 0;
    virtual void SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                                   const QString& estimatedTimeLeft) = 0;
    // Switches the wizard to its finished page, where only its OK button is active.
    virtual void ShowWizardFinished() = 0;
    // Keeps the focus on the wizard and processes events until it has closed: true only when the user closed it with
    // its OK button, the one way on to installing. Anything else that ends the wait is false: the user's abort, the
    // program being told to end (QCoreApplication::exit ends this wait's event loop as well), no wizard at all.
    virtual bool WaitForWizardClosed() = 0;

    // The password window, modal, for the file of that name: what the user entered when he chose OK, nothing when he
    // cancelled. It starts with `userName` and an empty password.
    virtual std::optional<HttpCredentials> AskPassword(const QString& fileName, const QString& userName) = 0;

    // The update check's error message: the text, the caption msgWizardCaption, the error icon and an OK button.
    virtual void ShowError(const QString& text) = 0;
    // An information message with its own caption and an OK button.
    virtual void ShowInformation(const QString& text, const QString& caption) = 0;
    // The question whether to skip a file the server will not deliver and go on: true for Yes.
    virtual bool AskSkipFile(const QString& text, const QString& caption) = 0;
    // Opens a web address, fully encoded, in the user's browser.
    virtual void OpenInBrowser(const std::string& url) = 0;

    // Frees the upgrade question and the wizard when they exist.
    virtual void CloseUpgradeWindows() = 0;
};

} // namespace corvella
