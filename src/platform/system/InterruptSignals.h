#pragma once

#include <exception>

namespace corvella::platform {

// SIGINT, SIGTERM and SIGHUP stop a command-line program's work the way Cancel stops the window's, so that it
// unwinds and leaves nothing half-written: the handler only notes the signal, and the work asks whether one came.
// They also cut short a read that waits for input (a pipe, a terminal). A signal the program was started ignoring
// (nohup, a background job) stays ignored. Call once, before the work begins.
void noteInterruptSignals();

// Whether one of those signals has arrived.
bool interruptRequested();

// The exit status shells expect of a program that such a signal stopped (128 and the signal's number), or 0 when
// none has arrived.
int interruptExitStatus();

// Raised by a wait for input that such a signal cut short.
class Interrupted : public std::exception
{
public:
    const char* what() const noexcept override { return "Interrupted"; }
};

} // namespace corvella::platform
