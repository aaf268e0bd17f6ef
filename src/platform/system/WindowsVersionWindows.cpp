/*
 * Reads the running Windows major number through GetVersionExA, or 0 when the call fails.
 */
#include "platform/system/WindowsVersion.h"

#include <windows.h>

namespace corvella::platform {

int WindowsVersion::majorVersion() const
{
    OSVERSIONINFOA info = {};
    // The call rejects the struct unless its size is set first.
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExA(&info))
        return 0;
    return static_cast<int>(info.dwMajorVersion);
}

} // namespace corvella::platform
