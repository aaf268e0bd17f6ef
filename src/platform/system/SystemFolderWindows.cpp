#include "platform/system/SystemFolder.h"

#include <windows.h>

#include <shlobj.h>

namespace corvella::platform {

std::string SystemFolder::path(int csidl) const
{
    char buffer[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, buffer)))
        return {};
    return buffer;
}

// The special folders of Windows are all the system's.
void SystemFolder::createWhenUsersOwn(const std::string&) const {}

} // namespace corvella::platform
