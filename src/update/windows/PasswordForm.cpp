#include "update/windows/PasswordForm.h"

#include "ui_PasswordForm.h"

#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/WindowCaption.h"
#include "update/UpdateMessages.h"
#include "update/windows/FormPlacement.h"

namespace corvella {

namespace {
// Room the text above the fields leaves at the window's right edge.
constexpr int kRightMargin = 11;
} // namespace

TauAutoUpgraderPasswordForm::TauAutoUpgraderPasswordForm(QWidget* owner)
    : QDialog(owner), m_ui(std::make_unique<Ui::TauAutoUpgraderPasswordForm>())
{
    m_ui->setupUi(this);
    prepareUpdateForm(this);
    // A window manager may keep a window that stays on top above its own dialogs when they do not.
    if (owner)
        setWindowFlag(Qt::WindowStaysOnTopHint, owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    connect(m_ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TauAutoUpgraderPasswordForm::~TauAutoUpgraderPasswordForm() = default;

void TauAutoUpgraderPasswordForm::FormFill(const QString& fileName, const QString& userName)
{
    platform::setWindowCaption(this, LoadMsg(msgEnterPassword));
    QLabel* text = m_ui->Label1;
    text->setText(platform::withLineBreaks(FmtLoadMsg(msgPasswordProtected, {fileName})));
    m_ui->UsernameLab->setText(LoadMsg(msgUserName));
    m_ui->PasswordLab->setText(LoadMsg(msgPassword));
    m_ui->OKBtn->setText(LoadMsg(msgOK));
    m_ui->CancelBtn->setText(LoadMsg(msgCancel));
    m_ui->UsernameEdit->setText(userName);
    m_ui->PasswordEdit->clear();
    fitLabelsOnPanel(this, m_ui->BottomPanel);
    fitButtonsOnPanel(this, m_ui->BottomPanel);
    widenForCaption(this, m_ui->BottomPanel);
    text->resize(width() - text->x() - kRightMargin, text->height());
    fitHeightToLabel(this, text, m_ui->BottomPanel);
    fixAndCentre(this);
}

HttpCredentials TauAutoUpgraderPasswordForm::Credentials() const
{
    return {m_ui->UsernameEdit->text(), m_ui->PasswordEdit->text()};
}

// The update waits on the answer: the window must not open behind the one it is asked for, nor without the focus.
void TauAutoUpgraderPasswordForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

} // namespace corvella
