#include "platform/system/HiddenWorkFiles.h"

#include "platform/system/FileSystem.h"
#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <limits>

namespace corvella::platform {

namespace {

// Only a process id the system does not know, or a process that has exited while something still holds it, proves
// the writer gone: a refused look means a running process of another user. An id no Windows process can have is not
// one of our names.
bool hasEnded(std::uint64_t process)
{
    if (process > std::numeric_limits<DWORD>::max())
        return false;
    const WindowsHandle handle(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process)));
    if (!handle.isValid())
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD exitCode;
    return ::GetExitCodeProcess(handle.get(), &exitCode) && exitCode != STILL_ACTIVE;
}

} // namespace

void removeAbandonedWorkFiles(const std::string& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(wideText(pathInFolder(folder, ".corvella-*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = utf8Text(found.cFileName);
        const auto writer = hiddenWorkFileProcess(name);
        // A file that cannot be removed stays for a later split to try; it does not stop this one.
        if (writer && hasEnded(*writer))
            ::DeleteFileW(wideText(pathInFolder(folder, name)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace corvella::platform
