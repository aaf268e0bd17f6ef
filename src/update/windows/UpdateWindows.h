#pragma once

#include "update/UpgradeWindows.h"

namespace corvella {

// The program's own update windows. Each of them exists at most once in the process, whichever UpdateWindows
// made it; a window is freed as soon as it closes.
class UpdateWindows final : public UpgradeWindows
{
public:
    UpdateWindows();

    bool AskUpgrade(const QString& message) override;

    void ShowWizard(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade) override;
    bool WizardExists() const override;
    void SetWizardFile(const QString& fileURL, const QString& allDownloading) override;
    void SetWizardFileSize(const QString& fileSize) override;
    void SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                           const QString& estimatedTimeLeft) override;
    void ShowWizardFinished() override;
    void WaitForWizardClosed() override;

    bool AskPassword(platform::TauCustomHTTP& transfer, const QString& fileName) override;

    void CloseUpgradeWindows() override;
};

} // namespace corvella
