#pragma once

#include <QMargins>

class QMainWindow;
class QWidget;

namespace corvella::platform {

// The height of a window's title bar. The window system tells it only once the window has shown, and desktops draw
// title bars taller than the styles' own, so this errs on the tall side.
int titleBarHeight(const QWidget* window);

// Generous room for a window's frame: twice the title bar at the top and half of it at the other edges.
QMargins frameRoom(const QWidget* window);

// Centred, with its frame, on the available part of its screen; a window larger than that keeps the top left corner
// of its frame on the screen.
void centreOnScreen(QWidget* window);

// A main window at the size it was given, bounded by the available part of its screen (frame included) but never
// below its minimum, and centred as centreOnScreen does. Where even its minimum does not fit, its central widget, at
// no less than its minimum size, scrolls inside it, so that the title bar, the menu and every control stay within
// reach.
void fitOnScreen(QMainWindow* window);

} // namespace corvella::platform
