#include "update/windows/FormPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>

namespace corvella {

namespace {

constexpr int kFontPixels = 12;
constexpr int kLeastTitleBar = 24;

// The window system tells the size of a form's frame only once the form has shown, and desktops draw title bars
// taller than the styles' own: a form is placed with generous room for its frame, a title bar twice the style's and
// half of that at the other edges.
QMargins frameRoom(const QWidget* form)
{
    const int titleBar = std::max(kLeastTitleBar, form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form));
    return {titleBar / 2, 2 * titleBar, titleBar / 2, titleBar / 2};
}

void endWithPanelBelow(QWidget* form, const QWidget* above, QWidget* bottomPanel)
{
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

void fitHeightToLabel(QWidget* form, QLabel* label, QWidget* bottomPanel)
{
    label->resize(label->width(), label->heightForWidth(label->width()));
    endWithPanelBelow(form, label, bottomPanel);
}

void fitHeightToText(QWidget* form, QTextEdit* text, QWidget* bottomPanel)
{
    const int frame = text->frameWidth();
    QTextDocument* document = text->document();
    document->setTextWidth(text->width() - 2 * frame);
    const int needed = qCeil(document->size().height()) + 2 * frame;
    const QMargins around = frameRoom(form);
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
        if (control->y() > boxBottom)
            control->move(control->x(), control->y() + lack);
    }
    box->resize(box->width(), box->height() + lack);
    form->resize(form->width(), form->height() + lack);
}

void fixAndCentre(QWidget* form)
{
    form->setFixedSize(form->size());
    const QMargins around = frameRoom(form);
    const QRect available = form->screen()->availableGeometry();
    QRect framed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form->size().grownBy(around), available);
    framed.moveTopLeft({std::max(framed.left(), available.left()), std::max(framed.top(), available.top())});
    form->setGeometry(framed.marginsRemoved(around));
}

} // namespace corvella
