#include "platform/system/InterruptSignals.h"

#include <atomic>
#include <csignal>

namespace corvella::platform {

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

// The first signal is the one the exit status tells of.
std::atomic<int> notedSignal{0};

void noteSignal(int signal)
{
    int none = 0;
    notedSignal.compare_exchange_strong(none, signal);
}

} // namespace

void noteInterruptSignals()
{
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read blocked on a pipe must return (EINTR) so that the reader sees the note.
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous;
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

bool interruptRequested()
{
    return notedSignal.load(std::memory_order_relaxed) != 0;
}

int interruptExitStatus()
{
    const int signal = notedSignal.load(std::memory_order_relaxed);
    return signal == 0 ? 0 : 128 + signal;
}

} // namespace corvella::platform
