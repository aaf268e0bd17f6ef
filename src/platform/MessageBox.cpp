#include "platform/MessageBox.h"

#include <QApplication>
#include <QPushButton>

namespace corvella::platform {

MessageBox::Button MessageBox::showBox(const QString& text, Buttons buttons, Button defaultButton, Icon icon,
                                       const QString& caption)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), caption, text,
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

} // namespace corvella::platform
