#include "update/windows/WizardForm.h"

#include "ui_WizardForm.h"

#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/WindowCaption.h"
#include "update/UpdateMessages.h"
#include "update/windows/FormPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

namespace corvella {

namespace {
constexpr int kTitlePixels = 19;
} // namespace

TauAutoUpgraderWizardForm::TauAutoUpgraderWizardForm() : m_ui(std::make_unique<Ui::TauAutoUpgraderWizardForm>())
{
    m_ui->setupUi(this);
    prepareUpdateForm(this);
    QFont titleFont = m_ui->WizardTitle->font();
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPixelSize(kTitlePixels);
    m_ui->WizardTitle->setFont(titleFont);

    // The address reads as part of the page, not as a field to fill in; it stays selectable and copyable.
    QPalette addressColours = m_ui->FileURL->palette();
    addressColours.setColor(QPalette::Base, addressColours.color(QPalette::Button));
    addressColours.setColor(QPalette::Text, addressColours.color(QPalette::Highlight));
    m_ui->FileURL->setPalette(addressColours);

    growToContents(this, m_ui->LCurrentFile);
    growToContents(this, m_ui->LAllFiles);
    fixAndCentre(this);
    connect(m_ui->FinishBtn, &QPushButton::clicked, this, &TauAutoUpgraderWizardForm::FinishBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

TauAutoUpgraderWizardForm::~TauAutoUpgraderWizardForm() = default;

void TauAutoUpgraderWizardForm::FormShow(const TauAutoUpgraderWizard& settings, std::function<void()> abortUpgrade)
{
    m_abortUpgrade = std::move(abortUpgrade);
    setWindowFlag(Qt::WindowStaysOnTopHint, settings.StayOnTop);
    if (!settings.Pic118x218.isNull())
        m_ui->Image1->setPixmap(QPixmap::fromImage(settings.Pic118x218));
    platform::setWindowCaption(this, LoadMsg(msgWizardCaption));
    m_ui->LCurrentFile->setTitle(u' ' + LoadMsg(msgCurrentFile) + u' ');
    m_ui->LAllFiles->setTitle(u' ' + LoadMsg(msgAllFiles) + u' ');
    m_ui->LDownloadingFileFrom->setText(LoadMsg(msgDownloadingFrom));
    m_ui->EstimatedTimeLeftLab->setText(LoadMsg(msgPreparing));
    m_ui->CancelBtn->setText(LoadMsg(msgCancel));
    showPage(false);
    show();
}

void TauAutoUpgraderWizardForm::SetFile(const QString& fileURL, const QString& allDownloading)
{
    m_ui->FileURL->setText(fileURL);
    // From its start, as an address field shows a long address, rather than scrolled to its end.
    m_ui->FileURL->setCursorPosition(0);
    m_ui->AllDownloading->setText(allDownloading);
}

void TauAutoUpgraderWizardForm::SetFileSize(const QString& fileSize)
{
    m_ui->FileSizeLab->setText(fileSize);
}

void TauAutoUpgraderWizardForm::SetProgress(int currentFilePercent, int allFilesPercent, const QString& transferRate,
                                            const QString& estimatedTimeLeft)
{
    m_ui->ProgressCurrentFile->setValue(currentFilePercent);
    m_ui->ProgressAllFiles->setValue(allFilesPercent);
    m_ui->TransferRateLab->setText(transferRate);
    m_ui->EstimatedTimeLeftLab->setText(estimatedTimeLeft);
}

void TauAutoUpgraderWizardForm::ShowFinished()
{
    showPage(true);
}

// A wizard shown again after it finished starts over on the download page.
void TauAutoUpgraderWizardForm::showPage(bool finished)
{
    m_ui->WizardTitle->setText(LoadMsg(finished ? msgUpgradeCompleted : msgDownloadingFiles));
    QLabel* note = m_ui->AfterNote;
    note->setText(finished ? platform::withLineBreaks(FmtLoadMsg(msgUpdateDone, {platform::applicationTitle()}))
                           : QString());
    if (finished)
        note->resize(note->width(), note->heightForWidth(note->width()));
    m_ui->LCurrentFile->setVisible(!finished);
    m_ui->LAllFiles->setVisible(!finished);
    m_ui->FinishBtn->setText(LoadMsg(finished ? msgOK : msgNext));
    m_ui->FinishBtn->setEnabled(finished);
    m_ui->CancelBtn->setEnabled(!finished);
    if (finished)
        m_ui->FinishBtn->setFocus();
}

void TauAutoUpgraderWizardForm::FinishBtnClick()
{
    m_finishing = true;
    Q_EMIT finishedByUser();
    close();
}

void TauAutoUpgraderWizardForm::reject()
{
    close();
}

void TauAutoUpgraderWizardForm::closeEvent(QCloseEvent* event)
{
    if (m_finishing) {
        freeAfterClose({});
        return;
    }
    // Asked from the event loop, not from within the close: while a window is closing Qt refuses to close it again,
    // and the download may finish during the question, leaving the wizard's OK to close it.
    event->ignore();
    if (!m_asking)
        QMetaObject::invokeMethod(this, &TauAutoUpgraderWizardForm::askToAbort, Qt::QueuedConnection);
}

void TauAutoUpgraderWizardForm::askToAbort()
{
    const QPointer<TauAutoUpgraderWizardForm> alive(this);
    m_asking = true;
    const platform::MessageBox::Button answer = platform::MessageBox::instance().show(
        LoadMsg(msgAbortQuestion), platform::MessageBox::Yes | platform::MessageBox::No, platform::MessageBox::Yes,
        platform::MessageBox::Question);
    // The download went on while the user was asked, and the engine may have freed the wizard meanwhile; then the
    // update has ended without it and there is nothing left to abort.
    if (!alive)
        return;
    m_asking = false;
    if (answer == platform::MessageBox::Yes)
        freeAfterClose(m_abortUpgrade);
}

// Not deleteLater(): a deferred delete waits for the event loop the close came from, and WaitForWizardClosed may be
// waiting in a nested one. The engine hears of an abort only after the wizard is gone, since it frees its windows
// in answer; a wizard freed by the engine in between means the engine has moved on and hears nothing.
void TauAutoUpgraderWizardForm::freeAfterClose(std::function<void()> then)
{
    QMetaObject::invokeMethod(
        qApp,
        [wizard = QPointer<TauAutoUpgraderWizardForm>(this), then = std::move(then)] {
            if (!wizard)
                return;
            delete wizard.data();
            if (then)
                then();
        },
        Qt::QueuedConnection);
}

} // namespace corvella
