#include "platform/MessageBox.h"

#include "platform/ApplicationTitle.h"

#include <QApplication>
#include <QPushButton>

namespace corvella::platform {

namespace {
bool testMode = false;
QList<MessageBox::Button> nextAnswers;
QList<MessageBox::Shown> shown;
} // namespace

MessageBox::Button MessageBox::show(const QString& text, Buttons buttons, Button defaultButton, Icon icon,
                                    const QString& caption)
{
    const QString shownCaption = caption.isEmpty() ? applicationTitle() : caption;
    if (testMode) {
        shown.append({shownCaption, text, icon});
        return nextAnswers.isEmpty() ? defaultButton : nextAnswers.takeFirst();
    }
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), shownCaption, text,
                    QMessageBox::StandardButtons((buttons & ~Buttons(SendReport)).toInt()),
                    QApplication::activeWindow());
    QPushButton* sendReport =
        buttons.testFlag(SendReport) ? box.addButton(QObject::tr("Send Report"), QMessageBox::ActionRole) : nullptr;
    // Beside a button of our own Qt finds no button for Escape and closing, and the box could not be closed.
    if (sendReport && !(buttons & (Cancel | No)))
        box.setEscapeButton(QMessageBox::Ok);
    if (defaultButton == SendReport)
        box.setDefaultButton(sendReport);
    else
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    const int answer = box.exec();
    return sendReport && box.clickedButton() == sendReport ? SendReport : static_cast<Button>(answer);
}

void MessageBox::setTestMode(bool on)
{
    testMode = on;
    nextAnswers.clear();
    shown.clear();
}

void MessageBox::setNextAnswer(Button answer)
{
    nextAnswers.append(answer);
}

QList<MessageBox::Shown> MessageBox::takeShown()
{
    return std::exchange(shown, {});
}

} // namespace corvella::platform
