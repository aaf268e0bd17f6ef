#pragma once

#include "update/UpgradeWindows.h"

#include <QPointer>

namespace corvella {

class TauAutoUpgraderPasswordForm;
class TauAutoUpgraderUpgradeMessageForm;
class TauAutoUpgraderWizardForm;

// The program's own update windows. Each exists at most once for this object and is freed as soon as it closes, or
// with the object. A modal window or message first waits for long work under way to end (platform::LongWork): shown
// meanwhile, it could not be answered. When the application is told to exit during that wait, it does not show and
// answers as cancelled.
class UpdateWindows final : public UpgradeWindows
{
public:
    UpdateWindows();
    ~UpdateWindows() override;
    UpdateWindows(const UpdateWindows&) = delete;
    UpdateWindows& operator=(const UpdateWindows&) = delete;

    bool AskUpgrade(const QString& message) override;

    void ShowWizard(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade) override;
    bool WizardExists() const override;
    void SetWizardFile(const QString& fileURL, const QString& allDownloading) override;
    void SetWizardFileSize(const QString& fileSize) override;
    void SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                           const QString& estimatedTimeLeft) override;
    void ShowWizardFinished() override;
    bool WaitForWizardClosed() override;

    std::optional<HttpCredentials> AskPassword(const QString& fileName, const QString& userName) override;

    void ShowError(const QString& text) override;
    void ShowInformation(const QString& text, const QString& caption) override;
    bool AskSkipFile(const QString& text, const QString& caption) override;
    void OpenInBrowser(const std::string& url) override;

    void CloseUpgradeWindows() override;

private:
    QPointer<TauAutoUpgraderUpgradeMessageForm> m_upgradeMessage;
    QPointer<TauAutoUpgraderWizardForm> m_wizard;
    QPointer<TauAutoUpgraderPasswordForm> m_password;
};

} // namespace corvella
