#include "platform/InputBox.h"

#include <QApplication>
#include <QInputDialog>

#include <optional>

namespace corvella::platform {

namespace {
bool testMode = false;
// An empty entry stands for Cancel.
QList<std::optional<QString>> nextAnswers;
QList<InputBox::Shown> shown;
} // namespace

QString InputBox::get(const QString& caption, const QString& prompt, const QString& preset)
{
    if (testMode) {
        shown.append({caption, prompt, preset});
        const std::optional<QString> answer = nextAnswers.isEmpty() ? std::nullopt : nextAnswers.takeFirst();
        return answer.value_or(preset);
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    // Prompts may break their lines with a lone CR, as the system's input box allows; a Qt label breaks only at LF.
    dialog.setLabelText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
    dialog.setTextValue(preset);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : preset;
}

void InputBox::setTestMode(bool on)
{
    testMode = on;
    nextAnswers.clear();
    shown.clear();
}

void InputBox::setNextText(const QString& text)
{
    nextAnswers.append(text);
}

void InputBox::setNextCancel()
{
    nextAnswers.append(std::nullopt);
}

QList<InputBox::Shown> InputBox::takeShown()
{
    return std::exchange(shown, {});
}

} // namespace corvella::platform
