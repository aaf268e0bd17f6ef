#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace corvella::platform {

// Draws the style's keyboard-focus frame around `rect` of `widget` on a `background`, for a widget whose own painting
// shows no focus. Styles draw it only while the focus came by the keyboard.
void drawFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect, const QColor& background);

} // namespace corvella::platform
