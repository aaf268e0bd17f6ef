#include "platform/system/InterruptSignals.h"

#include <atomic>
#include <windows.h>

namespace corvella::platform {

namespace {

// What cmd.exe and PowerShell show for a program that Ctrl+C ended.
constexpr int kControlCExitStatus = static_cast<int>(0xC000013AU);

std::atomic<bool> noted{false};
// The thread that noted the handler: the one that reads sources, whose waiting read Ctrl+C must cut short.
HANDLE workingThread = nullptr;

// Windows runs this on a thread of its own. For Ctrl+C and Ctrl+Break the work notices the note and unwinds. When the
// console is closed, or the user logs off, the process ends as soon as this returns: it waits instead, and the
// process ends when the work has unwound and main returns, removing its hidden files on the way.
BOOL WINAPI noteControlEvent(DWORD event)
{
    noted.store(true);
    if (workingThread)
        ::CancelSynchronousIo(workingThread);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    ::Sleep(INFINITE);
    return TRUE;
}

} // namespace

void noteInterruptSignals()
{
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &workingThread, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    ::SetConsoleCtrlHandler(noteControlEvent, TRUE);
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
