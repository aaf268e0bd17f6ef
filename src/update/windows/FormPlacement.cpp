/*
 * Fits the update dialogs, placed in pixels, to their translated texts and to the screen. Each fit
 * step measures what some controls need, grows them, moves the controls after them by as much, and
 * widens or lengthens the form, keeping the bottom panel as wide as the form. The height steps fix
 * the form's size, after which resizing the form no longer takes. The width steps must therefore
 * come first and fixAndCentre last.
 */
#include "update/windows/FormPlacement.h"

#include "platform/desktop/WindowCaption.h"
#include "platform/desktop/WindowPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>

namespace corvella {

namespace {

constexpr int kFontPixels = 12;
// Room a label keeps after its text, so that the field beside a label widened to its text does not touch it.
constexpr int kLabelGap = 4;

void endWithPanelBelow(QWidget* form, const QWidget* above, QWidget* bottomPanel)
{
    // QRect::bottom() is the last row inside, so the panel starts on the row right after `above`,
    // and the fixed height ends with the panel's last row.
    bottomPanel->setGeometry(0, above->geometry().bottom() + 1, form->width(), bottomPanel->height());
    form->setFixedSize(form->width(), bottomPanel->geometry().bottom() + 1);
}

} // namespace

void prepareUpdateForm(QDialog* form)
{
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFontPixels(form, kFontPixels);
}

void setFontPixels(QWidget* widget, int pixels)
{
    QFont sized = widget->font();
    sized.setPixelSize(pixels);
    widget->setFont(sized);
}

void widenForCaption(QWidget* form, QWidget* bottomPanel)
{
    // A caption needing 420 pixels on a form 380 wide gives a lack of 40; each button moves 20, so
    // the row stays centred.
    const int lack = platform::captionWidth(form) - form->width();
    if (lack <= 0)
        return;
    form->resize(form->width() + lack, form->height());
    bottomPanel->resize(form->width(), bottomPanel->height());
    for (QWidget* button : bottomPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        button->move(button->x() + lack / 2, button->y());
}

void fitLabelsOnPanel(QWidget* form, QWidget* bottomPanel)
{
    const QList<QLabel*> labels = bottomPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    int lack = 0;
    for (QLabel* label : labels) {
        const QSize needed = label->sizeHint();
        // The widest shortfall, gap included, sets how far everything moves: a label 60 wide whose
        // text needs 70 gives 70 + 4 - 60 = 14.
        lack = std::max(lack, needed.width() + kLabelGap - label->width());
        const int lower = needed.height() - label->height();
        // A taller text grows the label by `lower` and lifts it by half that, so its middle stays
        // on the line.
        if (lower > 0)
            label->setGeometry(label->x(), label->y() - lower / 2, label->width(), needed.height());
    }
    if (lack <= 0)
        return;
    for (QWidget* control : bottomPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Every label widens by the whole lack and every other direct child moves right by it, so
        // the fields keep their distance from the labels.
        if (qobject_cast<QLabel*>(control))
            control->resize(control->width() + lack, control->height());
        else
            control->move(control->x() + lack, control->y());
    }
    form->resize(form->width() + lack, form->height());
    bottomPanel->resize(form->width(), bottomPanel->height());
}

void fitButtonsOnPanel(QWidget* form, QWidget* bottomPanel)
{
    QList<QPushButton*> buttons = bottomPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    int lack = 0;
    for (const QPushButton* button : buttons) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The '&' marks a shortcut and is not drawn, so it is left out of the width: text 75 wide
        // in contents 60 wide gives a lack of 15.
        lack = std::max(lack,
                        button->fontMetrics().horizontalAdvance(QString(option.text).remove(u'&')) - contents.width());
    }
    if (lack <= 0)
        return;
    // Sorted left to right, each button moves by what the ones before it grew: three buttons with
    // a lack of 15 move 0, 15 and 30 and widen the form by 45.
    std::sort(buttons.begin(), buttons.end(),
              [](const QWidget* left, const QWidget* right) { return left->x() < right->x(); });
    int moved = 0;
    for (QPushButton* button : buttons) {
        button->setGeometry(button->x() + moved, button->y(), button->width() + lack, button->height());
        moved += lack;
    }
    form->resize(form->width() + moved, form->height());
    bottomPanel->resize(form->width(), bottomPanel->height());
}

void fitHeightToLabel(QWidget* form, QLabel* label, QWidget* bottomPanel)
{
    // The wrapped height depends on the width, so the label's width must be final before this
    // call.
    label->resize(label->width(), label->heightForWidth(label->width()));
    endWithPanelBelow(form, label, bottomPanel);
}

void fitHeightToText(QWidget* form, QTextEdit* text, QWidget* bottomPanel)
{
    const int frame = text->frameWidth();
    QTextDocument* document = text->document();
    document->setTextWidth(text->width() - 2 * frame);
    const int needed = qCeil(document->size().height()) + 2 * frame;
    const QMargins around = platform::frameRoom(form);
    // The room is the available screen height less the frameRoom margins, the space above the text
    // and the panel. The text takes the smaller of needed and room, but never less than one line
    // inside its frame.
    const int room = form->screen()->availableGeometry().height() - around.top() - around.bottom() - text->y() -
                     bottomPanel->height();
    text->resize(text->width(), std::max(std::min(needed, room), text->fontMetrics().lineSpacing() + 2 * frame));
    endWithPanelBelow(form, text, bottomPanel);
}

void growToContents(QWidget* form, QWidget* box)
{
    const int lack = box->minimumSizeHint().height() - box->height();
    if (lack <= 0)
        return;
    const int boxBottom = box->geometry().bottom();
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only controls whose top lies below the box's old bottom move down; ones beside the box
        // stay where they are.
        if (control->y() > boxBottom)
            control->move(control->x(), control->y() + lack);
    }
    box->resize(box->width(), box->height() + lack);
    form->resize(form->width(), form->height() + lack);
}

void fixAndCentre(QWidget* form)
{
    form->setFixedSize(form->size());
    platform::centreOnScreen(form);
}

} // namespace corvella
