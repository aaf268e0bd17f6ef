#include "platform/system/ProcessIdentity.h"

#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <algorithm>
#include <iterator>
#include <limits>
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

WindowsHandle openProcess(std::uint64_t id)
{
    return WindowsHandle(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id)));
}

// The process itself, once it is known to be the one meant and not a later one with its id; none when it is gone.
WindowsHandle handleOf(const ProcessIdentity& process)
{
    WindowsHandle handle = openProcess(process.id);
    if (handle.isValid() && creationTimeOf(handle.get()) != process.start)
        return WindowsHandle();
    return handle;
}

// A process that has ended stays open while anyone holds a handle of it; it is signalled then.
bool stillRuns(HANDLE process)
{
    return ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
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
    const WindowsHandle handle = handleOf(process);
    return handle.isValid() && stillRuns(handle.get());
}

bool mayStillRun(const ProcessIdentity& process)
{
    // Only an id the system does not know proves the process gone: a refused look is a running process of another
    // user.
    if (process.id > std::numeric_limits<DWORD>::max())
        return false;
    const WindowsHandle handle = openProcess(process.id);
    if (!handle.isValid())
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    return creationTimeOf(handle.get()) == process.start && stillRuns(handle.get());
}

// The installation's own GUID, read from the 64-bit registry view also by a 32-bit build; the computer's name where
// it has none.
std::string systemIdentity()
{
    HKEY key;
    wchar_t text[256];
    DWORD size = sizeof text;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                        &key) == ERROR_SUCCESS) {
        const LSTATUS read = ::RegGetValueW(key, nullptr, L"MachineGuid", RRF_RT_REG_SZ, nullptr, text, &size);
        ::RegCloseKey(key);
        if (read == ERROR_SUCCESS)
            return utf8Text(text);
    }
    size = std::size(text);
    if (::GetComputerNameExW(ComputerNamePhysicalDnsFullyQualified, text, &size))
        return utf8Text(text);
    return {};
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
