/*
 * Each anchor call creates a keeper that the widget owns. The keeper records the widget's distance
 * to all four parent edges and its size at that moment, then watches the parent's events. On each
 * parent resize it works out both axes separately from the anchored edges and sets the widget's
 * geometry. The widget must already have a parent when anchor is called.
 */
#include "platform/desktop/Anchors.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace corvella::platform {

namespace {

// Follows the parent's resizes for one widget; a child of that widget, so it goes with it.
class AnchorKeeper final : public QObject
{
public:
    // The right margin is parent width minus right() minus 1, because right() is x + width - 1:
    // with a parent 400 wide and a widget at x 10 and 100 wide, right() is 109 and the margin is
    // 290.
    AnchorKeeper(QWidget* widget, Qt::Edges edges)
        : QObject(widget), m_widget(widget), m_edges(edges),
          m_margins(widget->x(), widget->y(), widget->parentWidget()->width() - widget->geometry().right() - 1,
                    widget->parentWidget()->height() - widget->geometry().bottom() - 1),
          m_size(widget->size())
    {
        // The filter goes on the parent, since it is the parent's resize that moves the widget.
        widget->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_widget->parentWidget())
            follow();
        // Returning false lets the parent still handle its own resize.
        return false;
    }

private:
    // One direction: where the widget starts and how long it is, given the parent's length.
    static std::pair<int, int> span(bool toStart, bool toEnd, int start, int length, int end, int parentLength)
    {
        // Stretching: with start 10, end 290 and a parent 500 long, the length is 200.
        if (toStart && toEnd)
            return {start, parentLength - start - end};
        // Moving: with end 290, length 100 and a parent 500 long, the widget starts at 110.
        if (toEnd)
            return {parentLength - end - length, length};
        // Neither edge, or the start edge only: the recorded position and length stay.
        return {start, length};
    }

    void follow()
    {
        const QSize parent = m_widget->parentWidget()->size();
        const auto [x, width] = span(m_edges & Qt::LeftEdge, m_edges & Qt::RightEdge, m_margins.left(), m_size.width(),
                                     m_margins.right(), parent.width());
        const auto [y, height] = span(m_edges & Qt::TopEdge, m_edges & Qt::BottomEdge, m_margins.top(), m_size.height(),
                                      m_margins.bottom(), parent.height());
        m_widget->setGeometry(x, y, width, height);
    }

    QWidget* m_widget;
    Qt::Edges m_edges;
    QMargins m_margins;
    QSize m_size;
};

} // namespace

void anchor(QWidget* widget, Qt::Edges edges)
{
    new AnchorKeeper(widget, edges);
}

} // namespace corvella::platform
