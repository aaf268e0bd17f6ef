#include "platform/desktop/WindowCaption.h"

#include <QString>
#include <QWidget>

namespace corvella::platform {

void setWindowCaption(QWidget* window, const QString& caption)
{
    // A blank caption is not empty, so Qt leaves it alone, and it shows as nothing.
    window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

} // namespace corvella::platform
