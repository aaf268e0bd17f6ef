#pragma once

class QString;
class QWidget;

namespace corvella::platform {

// Captions a window as told, also with nothing: on its way to the window system Qt replaces an empty caption with
// the program's file name.
void setWindowCaption(QWidget* window, const QString& caption);

// The least width at which a window's caption shows whole: the caption in the desktop's title font, with room for
// the icon and the close box beside it.
int captionWidth(const QWidget* window);

} // namespace corvella::platform
