#include "forms/InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace corvella {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Only a window closes at a user's request; tooltips and popups close themselves and must still be let go.
bool isCloseRequest(const QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::Close)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

bool isEscape(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape &&
           static_cast<const QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
}

} // namespace

InputBlocker::InputBlocker(QWidget* spared, Handlers handlers) : m_spared(spared), m_handlers(std::move(handlers))
{
    QCoreApplication::instance()->installEventFilter(this);
    // A window the spared one blocks takes no keys from Qt at all, Escape neither; the user who clicked it
    // meanwhile is given back the window that takes them.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && m_spared && m_spared->isVisible() && focused != m_spared->windowHandle())
            m_spared->activateWindow();
    });
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    const bool closeRequest = isCloseRequest(watched, event);
    if (!(isUserInput(event->type()) || closeRequest) || isSpared(watched))
        return false;
    if (isEscape(event) && m_handlers.onEscape)
        m_handlers.onEscape();
    if (closeRequest && watched == m_handlers.closable && m_handlers.onCloseRequest)
        m_handlers.onCloseRequest();
    // A close event that is not refused counts as agreed to, even when it never arrives.
    event->ignore();
    return true;
}

bool InputBlocker::isSpared(const QObject* watched) const
{
    if (!m_spared)
        return false;
    // Input reaches the window system's window before the widget it is meant for.
    if (watched == m_spared->windowHandle())
        return true;
    // A shortcut, the dialog's Escape say, reaches an object that belongs to a widget.
    for (const QObject* object = watched; object; object = object->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(object))
            return widget->window() == m_spared;
    return false;
}

} // namespace corvella
