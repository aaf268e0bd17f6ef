#include "platform/desktop/InputBox.h"

#include <QApplication>
#include <QInputDialog>

namespace corvella::platform {

QString InputBox::get(const QString& caption, const QString& prompt, const QString& preset)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    // Prompts may break their lines with a lone CR, as the system's input box allows; a Qt label breaks only at LF.
    dialog.setLabelText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
    dialog.setTextValue(preset);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : preset;
}

} // namespace corvella::platform
