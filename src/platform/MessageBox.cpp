#include "MessageBox.h"

#include "ApplicationTitle.h"

#include <QApplication>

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
                    QMessageBox::StandardButtons(buttons.toInt()), QApplication::activeWindow());
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    return static_cast<Button>(box.exec());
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
