#include "platform/desktop/MessageBox.h"

#include "platform/desktop/LineBreaks.h"
#include "platform/desktop/WindowCaption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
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

struct OwnButton
{
    MessageBox::Button button;
    const char* text;
};

constexpr OwnButton kOwnButtons[] = {
    {MessageBox::SendReport, QT_TRANSLATE_NOOP("QObject", "Send Report")},
    {MessageBox::OpenFolder, QT_TRANSLATE_NOOP("QObject", "Open Folder")},
};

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
    Buttons standard = buttons;
    for (const OwnButton& own : kOwnButtons)
        standard &= ~Buttons(own.button);
    const QPointer<QMessageBox> box =
        new QMessageBox(static_cast<QMessageBox::Icon>(icon), QString(), withLineBreaks(text),
                        QMessageBox::StandardButtons(standard.toInt()), QApplication::activeWindow());
    setWindowCaption(box, caption);
    makeRoomForCaption(*box);
    QHash<const QAbstractButton*, Button> ownButtons;
    for (const OwnButton& own : kOwnButtons) {
        if (!buttons.testFlag(own.button))
            continue;
        QPushButton* added = box->addButton(QObject::tr(own.text), QMessageBox::ActionRole);
        ownButtons.insert(added, own.button);
        if (defaultButton == own.button)
            box->setDefaultButton(added);
    }
    // Beside a button of our own Qt finds no button for Escape and closing, and the box could not be closed.
    if (!ownButtons.isEmpty() && !(buttons & (Cancel | No)))
        box->setEscapeButton(QMessageBox::Ok);
    if (!box->defaultButton())
        box->setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    const int answer = box->exec();
    if (!box)
        return closedAnswer(buttons);
    const Button chosen = ownButtons.value(box->clickedButton(), static_cast<Button>(answer));
    delete box.data();
    return chosen;
}

void ShowAppMessage(const QString& text, bool error, const QString& caption)
{
    MessageBox::instance().show(text, MessageBox::Ok, MessageBox::Ok,
                                error ? MessageBox::Critical : MessageBox::Information, caption);
}

} // namespace corvella::platform
