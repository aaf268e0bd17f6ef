#include "platform/system/InterruptSignalsWindows.h"
#include "platform/system/InterruptSignals.h"

#include <atomic>
#include <mutex>
#include <windows.h>

namespace corvella::platform {

namespace {

// What cmd.exe and PowerShell show for a program that Ctrl+C ended.
constexpr int kControlCExitStatus = static_cast<int>(0xC000013AU);
// Far longer than the console takes to run the handler after it has ended a read.
constexpr DWORD kHandlerDelayMilliseconds = 100;

std::atomic<bool> noted{false};

// Set with the note, for a read to wait on.
HANDLE notedEvent()
{
    static const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

// The file a read may be waiting on, while it does; the lock keeps it from being closed, and its handle given to
// another file, while it is cancelled.
std::mutex waitingReadLock;
HANDLE waitingRead = nullptr;

// A cancel that comes before the read has begun to wait finds nothing to cancel, so it is repeated until the read
// has ended.
void cancelWaitingRead()
{
    constexpr DWORD kRetryMilliseconds = 20;
    for (;;) {
        {
            const std::lock_guard lock(waitingReadLock);
            if (!waitingRead)
                return;
            ::CancelIoEx(waitingRead, nullptr);
        }
        ::Sleep(kRetryMilliseconds);
    }
}

// Windows runs this on a thread of its own. For Ctrl+C and Ctrl+Break the work notices the note and unwinds. When the
// console is closed, or the user logs off, the process ends as soon as this returns: it waits instead, and the
// process ends when the work has unwound and main returns, removing its hidden files on the way.
BOOL WINAPI noteControlEvent(DWORD event)
{
    noted.store(true);
    ::SetEvent(notedEvent());
    cancelWaitingRead();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    ::Sleep(INFINITE);
    return TRUE;
}

} // namespace

void noteInterruptSignals()
{
    notedEvent();
    ::SetConsoleCtrlHandler(noteControlEvent, TRUE);
}

CancellableRead::CancellableRead(void* file)
{
    const std::lock_guard lock(waitingReadLock);
    waitingRead = file;
}

CancellableRead::~CancellableRead()
{
    const std::lock_guard lock(waitingReadLock);
    waitingRead = nullptr;
}

bool interruptEndedRead()
{
    return interruptRequested() || ::WaitForSingleObject(notedEvent(), kHandlerDelayMilliseconds) == WAIT_OBJECT_0;
}

// Read in order with the file a read marks as waiting: one of the two always sees the other.
bool interruptRequested()
{
    return noted.load();
}

int interruptExitStatus()
{
    return interruptRequested() ? kControlCExitStatus : 0;
}

} // namespace corvella::platform
