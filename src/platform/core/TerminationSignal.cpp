/*
 * On Unix a SIGTERM handler writes one byte into a non-blocking pipe, and a socket notifier owned
 * by the application watches the pipe's read end and ends the event loop with status 0 as soon as
 * the byte arrives; on other systems the call does nothing.
 */
#include "platform/core/TerminationSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace corvella::platform {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // With the pipe non-blocking, a full pipe drops the byte instead of stalling the handler.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void exitOnTerminationRequest()
{
    // If the pipe cannot be made, SIGTERM keeps its default action.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { QCoreApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts are resumed rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

#else

void exitOnTerminationRequest() {}

#endif

} // namespace corvella::platform
