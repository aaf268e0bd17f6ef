#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace corvella {

// While it lives, the application takes no user input and no request to close a window, except in the one window it
// is told to spare. The window modality of a dialog blocks nothing until the dialog shows; this blocks from the
// start, and it also covers the windows that modality would leave open.
//
// Two requests are not lost but handed on: Escape pressed in any other window of the program (the user clicked
// the main window meanwhile, and it is active) goes to `onEscape`, and a request to close `closable` goes to
// `onCloseRequest`; both are still refused here. A key press passes the window system's window and widgets on its way,
// so a handler may be called more than once for one press. While the spared window shows, the focus stays with it.
class InputBlocker final : public QObject
{
public:
    struct Handlers
    {
        const QWidget* closable = nullptr;
        std::function<void()> onEscape;
        std::function<void()> onCloseRequest;
    };

    InputBlocker(QWidget* spared, Handlers handlers);
    ~InputBlocker() override;

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isSpared(const QObject* watched) const;

    QPointer<QWidget> m_spared;
    Handlers m_handlers;
};

} // namespace corvella
