#include "update/windows/PasswordForm.h"

#include "ui_PasswordForm.h"

#include "platform/network/HttpTransfer.h"
#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/WindowCaption.h"
#include "update/UpdateMessages.h"
#include "update/windows/FormPlacement.h"

namespace corvella {

TauAutoUpgraderPasswordForm::TauAutoUpgraderPasswordForm() : m_ui(std::make_unique<Ui::TauAutoUpgraderPasswordForm>())
{
    m_ui->setupUi(this);
    prepareUpdateForm(this);
    connect(m_ui->OKBtn, &QPushButton::clicked, this, &TauAutoUpgraderPasswordForm::OKBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TauAutoUpgraderPasswordForm::~TauAutoUpgraderPasswordForm() = default;

void TauAutoUpgraderPasswordForm::FormFill(platform::TauCustomHTTP& transfer, const QString& fileName)
{
    m_transfer = &transfer;
    platform::setWindowCaption(this, LoadMsg(11));
    m_ui->Label1->setText(platform::withLineBreaks(FmtLoadMsg(29, {fileName})));
    m_ui->UsernameLab->setText(LoadMsg(12));
    m_ui->PasswordLab->setText(LoadMsg(13));
    m_ui->OKBtn->setText(LoadMsg(16));
    m_ui->CancelBtn->setText(LoadMsg(17));
    m_ui->UsernameEdit->setText(transfer.HTTPUsername());
    m_ui->PasswordEdit->clear();
    fitHeightToLabel(this, m_ui->Label1, m_ui->BottomPanel);
    fixAndCentre(this);
}

void TauAutoUpgraderPasswordForm::OKBtnClick()
{
    // The transfer belongs to the engine, which may have gone while the window was open.
    if (m_transfer) {
        m_transfer->setHTTPUsername(m_ui->UsernameEdit->text());
        m_transfer->setHTTPPassword(m_ui->PasswordEdit->text());
    }
    accept();
}

} // namespace corvella
