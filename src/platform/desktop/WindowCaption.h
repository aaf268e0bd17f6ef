#pragma once

class QString;
class QWidget;

namespace corvella::platform {

// Captions a window as told, also with nothing: on its way to the window system Qt replaces an empty caption with
// the program's file name.
void setWindowCaption(QWidget* window, const QString& caption);

} // namespace corvella::platform
