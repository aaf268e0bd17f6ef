#include "platform/system/InterruptSignalsWindows.h"
#include "platform/system/InterruptSignals.h"

#include <atomic>
#include <windows.h>

namespace corvella::platform {

namespace {

// What cmd.exe and PowerShell show for a program that Ctrl+C ended.
constexpr int kControlCExitStatus = static_cast<int>(0xC000013AU);

std::atomic<bool> noted{false};
// The file a read may be waiting on, while it does.
std::atomic<HANDLE> waitingRead{nullptr};

// A cancel that comes before the read has begun to wait finds nothing to cancel, so it is repeated until the read
// has ended.
void cancelWaitingRead()
{
    constexpr DWORD kRetryMilliseconds = 20;
    for (HANDLE file = waitingRead.load(); file; file = waitingRead.load()) {
        ::CancelIoEx(file, nullptr);
        ::Sleep(kRetryMilliseconds);
    }
}

// Windows runs this on a thread of its own. For Ctrl+C and Ctrl+Break the work notices the note and unwinds. When the
// console is closed, or the user logs off, the process ends as soon as this returns: it waits instead, and the
// process ends when the work has unwound and main returns, removing its hidden files on the way.
BOOL WINAPI noteControlEvent(DWORD event)
{
    noted.store(true);
    cancelWaitingRead();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    ::Sleep(INFINITE);
    return TRUE;
}

} // namespace

void noteInterruptSignals()
{
    ::SetConsoleCtrlHandler(noteControlEvent, TRUE);
}

CancellableRead::CancellableRead(void* file)
{
    waitingRead.store(file);
}

CancellableRead::~CancellableRead()
{
    waitingRead.store(nullptr);
}

bool interruptRequested()
{
    return noted.load(std::memory_order_relaxed);
}

int interruptExitStatus()
{
    return interruptRequested() ? kControlCExitStatus : 0;
}

} // namespace corvella::platform
