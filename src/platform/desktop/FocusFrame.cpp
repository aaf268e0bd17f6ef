/*
 * Passes the widget's style a focus-frame option to draw.
 */
#include "platform/desktop/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace corvella::platform {

void drawFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect, const QColor& background)
{
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // Assigned after initFrom, which takes the whole widget's rectangle, so the frame can surround
    // only part of it.
    option.rect = rect;
    option.backgroundColor = background;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

} // namespace corvella::platform
