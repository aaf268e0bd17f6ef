/*
 * Estimates a window's frame from its title bar height, since the real frame is known only once
 * the window shows, and keeps window and frame inside the screen's available area. fitOnScreen
 * bounds the size, scrolling the central widget when even the minimum overflows, then centres
 * through centreOnScreen.
 */
#include "platform/desktop/WindowPlacement.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace corvella::platform {

namespace {
// Floor for styles whose title bar metric is small or zero.
constexpr int kLeastTitleBar = 24;
} // namespace

int titleBarHeight(const QWidget* window)
{
    return std::max(kLeastTitleBar, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
}

QMargins frameRoom(const QWidget* window)
{
    const int titleBar = titleBarHeight(window);
    // With a 30-pixel title bar: 15 on the left, right and bottom, and 60 at the top.
    return {titleBar / 2, 2 * titleBar, titleBar / 2, titleBar / 2};
}

void centreOnScreen(QWidget* window)
{
    const QMargins around = frameRoom(window);
    const QRect available = window->screen()->availableGeometry();
    QRect framed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size().grownBy(around), available);
    // Where the framed size exceeds the screen, alignedRect gives a negative offset; clamping
    // keeps the frame's top left on screen.
    framed.moveTopLeft({std::max(framed.left(), available.left()), std::max(framed.top(), available.top())});
    window->setGeometry(framed.marginsRemoved(around));
}

void fitOnScreen(QMainWindow* window)
{
    window->layout()->activate();
    const QSize room = window->screen()->availableGeometry().marginsRemoved(frameRoom(window)).size();
    const QSize least = window->minimumSizeHint();
    if (least.width() > room.width() || least.height() > room.height()) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("contentScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(window->takeCentralWidget());
        window->setCentralWidget(scroller);
        // The minimum the layout gave the window was that of the controls, which now scroll.
        window->layout()->activate();
        // The scroll bar for one direction takes room from the other; where the screen has it, the window grows by it.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
        // Least 700x700 in a room of 800x600: only the height overflows, so a 16-pixel vertical
        // bar widens the request to 716x700, bounded to 716x600.
        const QSize withBars(least.width() + (least.height() > room.height() ? bar : 0),
                             least.height() + (least.width() > room.width() ? bar : 0));
        window->resize(withBars.boundedTo(room));
    } else {
        window->resize(window->size().boundedTo(room).expandedTo(least));
    }
    centreOnScreen(window);
}

} // namespace corvella::platform
