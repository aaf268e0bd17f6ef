#pragma once

#include <QLabel>

namespace corvella::platform {

// A line of text that opens something, as a link does: a click, or Enter or Space once Tab has brought the focus to
// it, activates it, the style's focus frame shows where the focus is, and screen readers read it as a link that can
// be pressed. What it opens is for its owner: it only says that it was activated.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvella::platform
