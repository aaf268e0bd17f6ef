#include "platform/system/FileFailureWindows.h"

#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr unsigned long kDiskQuotaExceeded = 1295;

FileFault faultOf(unsigned long error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return FileFault::AccessDenied;
    // A file too large for its file system (ERROR_FILE_TOO_LARGE) is no full disk: freeing space would not let it be
    // written.
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
        return FileFault::DiskFull;
    case ERROR_WRITE_PROTECT:
        return FileFault::ReadOnlyFileSystem;
    default:
        return FileFault::Other;
    }
}

} // namespace

FileFailure fileFailureFromCode(unsigned long error)
{
    return {systemErrorText(error), faultOf(error)};
}

} // namespace corvella::platform
