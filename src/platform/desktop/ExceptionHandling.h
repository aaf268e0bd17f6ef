#pragma once

#include <QObject>

#include <exception>
#include <utility>

namespace corvella::platform {

// The application's exception handling: an error that escaped a user operation is shown in the simple message box,
// which offers to send a crash report by e-mail, and the program goes on. Every error that leaves a handler ends
// here.
void reportException(std::exception_ptr error) noexcept;

template <typename Work> void runGuarded(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

// Connects `signal` to a handler whose errors go to reportException: Qt's event dispatch is not written for
// exceptions passing through it.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...), Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(
        sender, signal, receiver,
        [receiver, handler](Args... args) { runGuarded([&] { (receiver->*handler)(std::forward<Args>(args)...); }); },
        type);
}

} // namespace corvella::platform
