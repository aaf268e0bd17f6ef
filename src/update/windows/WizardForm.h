#pragma once

#include "update/UpgradeWindows.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TauAutoUpgraderWizardForm;
}

namespace corvella {

// The download wizard. It frees itself once closed. Closing it by any means the user has (close box, Escape,
// CancelBtn) first asks whether the update is to be aborted; FinishBtn closes it without asking.
class TauAutoUpgraderWizardForm : public QDialog
{
    Q_OBJECT

public:
    TauAutoUpgraderWizardForm();
    ~TauAutoUpgraderWizardForm() override;

    // Fills the texts of the download page in the selected language and shows the wizard without waiting.
    // `abortUpgrade` is called once the user has confirmed an abort and the wizard is gone.
    void FormShow(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade);
    void SetFile(const QString& fileURL, const QString& allDownloading);
    void SetFileSize(const QString& fileSize);
    void SetProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                     const QString& estimatedTimeLeft);
    void ShowFinished();

Q_SIGNALS:
    // The user pressed OK on the finished page; the wizard closes next.
    void finishedByUser();

public Q_SLOTS:
    // Escape takes the way of the close box.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FinishBtnClick();
    void showPage(bool finished);
    // Frees the wizard once its close is over, then calls `then` unless the wizard was freed otherwise meanwhile.
    void freeAfterClose(std::function<void()> then);
    // The question whether to abort the update, asked when the user closes the wizard early.
    void askToAbort();

    std::unique_ptr<Ui::TauAutoUpgraderWizardForm> m_ui;
    std::function<void()> m_abortUpgrade;
    bool m_finishing = false;
    bool m_asking = false;
};

} // namespace corvella
