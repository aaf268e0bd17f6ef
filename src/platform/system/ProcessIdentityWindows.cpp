#include "platform/system/ProcessIdentity.h"

#include "platform/system/WindowsHandle.h"

#include <algorithm>
#include <windows.h>

namespace corvella::platform {

namespace {

// The moment the process was created, in 100-nanosecond steps since 1601: ids are used again, creation times are not.
std::uint64_t creationTimeOf(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (std::uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The process itself, once it is known to be the one meant and not a later one with its id; none when it is gone.
WindowsHandle handleOf(const ProcessIdentity& process)
{
    WindowsHandle handle(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process.id)));
    if (handle.isValid() && creationTimeOf(handle.get()) != process.start)
        return WindowsHandle();
    return handle;
}

} // namespace

ProcessIdentity currentProcess()
{
    return {::GetCurrentProcessId(), creationTimeOf(::GetCurrentProcess())};
}

ProcessIdentity processWithId(std::uint64_t id)
{
    const WindowsHandle handle(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id)));
    return {id, handle.isValid() ? creationTimeOf(handle.get()) : 0};
}

bool isRunning(const ProcessIdentity& process)
{
    // A process that has ended stays open while anyone holds a handle of it; it is signalled then.
    const WindowsHandle handle = handleOf(process);
    return handle.isValid() && ::WaitForSingleObject(handle.get(), 0) == WAIT_TIMEOUT;
}

bool waitForEnd(const ProcessIdentity& process, std::chrono::milliseconds limit)
{
    const WindowsHandle handle = handleOf(process);
    // The limit is at most a day, far below INFINITE.
    return !handle.isValid() ||
           ::WaitForSingleObject(handle.get(), DWORD(std::max<std::chrono::milliseconds::rep>(limit.count(), 0))) !=
               WAIT_TIMEOUT;
}

} // namespace corvella::platform
