#include "platform/desktop/MessageBox.h"

#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/WindowCaption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace corvella::platform {

namespace {

// The room the title bar's icon, buttons and margins take beside the caption.
constexpr int kTitleBarAllowance = 120;

// Qt sizes a message box to its text and buttons and leaves its caption little room, while the window manager draws
// the caption in a larger, often bold font beside buttons of its own: a long caption was cut short. A strut as wide
// as the caption needs, across the box's grid, makes Qt size the box to it as it does to the text.
void makeRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1, grid->columnCount());
}

// What closing the box answers: its No or Cancel button, or OK when it has neither.
MessageBox::Button closedAnswer(MessageBox::Buttons buttons)
{
    if (buttons & MessageBox::No)
        return MessageBox::No;
    if (buttons & MessageBox::Cancel)
        return MessageBox::Cancel;
    return MessageBox::Ok;
}

} // namespace

MessageBox::Button MessageBox::showBox(const QString& text, Buttons buttons, Button defaultButton, Icon icon,
                                       const QString& caption)
{
    // On the heap: the window it belongs to may be freed while it is shown, and takes the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(
        static_cast<QMessageBox::Icon>(icon), QString(), withLineBreaks(text),
        QMessageBox::StandardButtons((buttons & ~Buttons(SendReport)).toInt()), QApplication::activeWindow());
    setWindowCaption(box, caption);
    makeRoomForCaption(*box);
    QPushButton* sendReport =
        buttons.testFlag(SendReport) ? box->addButton(QObject::tr("Send Report"), QMessageBox::ActionRole) : nullptr;
    // Beside a button of our own Qt finds no button for Escape and closing, and the box could not be closed.
    if (sendReport && !(buttons & (Cancel | No)))
        box->setEscapeButton(QMessageBox::Ok);
    if (defaultButton == SendReport)
        box->setDefaultButton(sendReport);
    else
        box->setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    const int answer = box->exec();
    if (!box)
        return closedAnswer(buttons);
    const Button chosen = sendReport && box->clickedButton() == sendReport ? SendReport : static_cast<Button>(answer);
    delete box.data();
    return chosen;
}

} // namespace corvella::platform
