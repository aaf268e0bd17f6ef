#include "platform/desktop/WindowCaption.h"

#include "platform/desktop/WindowPlacement.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace corvella::platform {

namespace {
// Title bar heights beside the caption: the icon, the close box and a margin.
constexpr int kRoomBesideCaption = 3;
} // namespace

void setWindowCaption(QWidget* window, const QString& caption)
{
    // A blank caption is not empty, so Qt leaves it alone, and it shows as nothing.
    window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

int captionWidth(const QWidget* window)
{
    return QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(window->windowTitle()) +
           kRoomBesideCaption * titleBarHeight(window);
}

} // namespace corvella::platform
