/*
 * Windows version of SystemFolder::path, which asks the shell for a special folder by its number.
 */
#include "platform/SystemFolder.h"

#include <windows.h>

#include <shlobj.h>

namespace corvella::platform {

std::string SystemFolder::path(int csidl) const
{
    // The buffer is zeroed, so the returned string ends at the first NUL the shell writes.
    char buffer[MAX_PATH + 1] = {};
    // On failure the result is empty, so callers can tell "no such folder" from a real path.
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, buffer)))
        return {};
    return buffer;
}

} // namespace corvella::platform
