#include "update/windows/UpgradeMessageForm.h"

#include "ui_UpgradeMessageForm.h"

#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/WindowCaption.h"
#include "update/UpdateMessages.h"
#include "update/windows/FormPlacement.h"

namespace corvella {

namespace {
// Room the text leaves at the window's right edge.
constexpr int kRightMargin = 11;
} // namespace

TauAutoUpgraderUpgradeMessageForm::TauAutoUpgraderUpgradeMessageForm()
    : m_ui(std::make_unique<Ui::TauAutoUpgraderUpgradeMessageForm>())
{
    m_ui->setupUi(this);
    prepareUpdateForm(this);
    // The text reads as the window's own, as a label would, starting where its area starts; unlike a label it
    // scrolls when it is longer than the screen is tall, and breaks a line too long for its width even within a word.
    QTextEdit* text = m_ui->Message;
    QPalette textColours = text->palette();
    textColours.setColor(QPalette::Base, textColours.color(QPalette::Window));
    text->setPalette(textColours);
    text->document()->setDocumentMargin(0);
    // The question comes unasked while the user works elsewhere; it must not end up behind the program's windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(m_ui->YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->LaterBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TauAutoUpgraderUpgradeMessageForm::~TauAutoUpgraderUpgradeMessageForm() = default;

void TauAutoUpgraderUpgradeMessageForm::FormFill(const QString& title, const QString& message)
{
    const QString shownMessage = message.isEmpty() ? message : u'\n' + message + u'\n';
    platform::setWindowCaption(this, LoadMsg(msgWizardCaption));
    widenForCaption(this, m_ui->BottomPanel);
    QTextEdit* text = m_ui->Message;
    text->resize(width() - text->x() - kRightMargin, text->height());
    text->setPlainText(platform::withLineBreaks(FmtLoadMsg(msgNewerVersion, {title, shownMessage})));
    m_ui->YesBtn->setText(LoadMsg(msgYes));
    m_ui->LaterBtn->setText(LoadMsg(msgLater));
    fitHeightToText(this, text, m_ui->BottomPanel);
    fixAndCentre(this);
}

void TauAutoUpgraderUpgradeMessageForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
}

} // namespace corvella
