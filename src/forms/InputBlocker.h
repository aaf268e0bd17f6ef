#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace corvella {

// While it lives, the application takes no user input and no request to close a window, except in the one window it
// is told to spare. The window modality of a dialog blocks nothing until the dialog shows; this blocks from the
// start, and it also covers the windows that modality would leave open.
class InputBlocker final : public QObject
{
public:
    explicit InputBlocker(const QWidget* spared);
    ~InputBlocker() override;

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isSpared(const QObject* watched) const;

    QPointer<const QWidget> m_spared;
};

} // namespace corvella
