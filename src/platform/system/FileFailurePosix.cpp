#include "platform/system/FileFailurePosix.h"

#include <cerrno>
#include <cstring>

namespace corvella::platform {

namespace {

FileFault faultOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return FileFault::AccessDenied;
    // A file too large for its file system or for the process's limit (EFBIG) is no full disk: freeing space would not
    // let it be written.
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    case EROFS:
        return FileFault::ReadOnlyFileSystem;
    case EISDIR:
        return FileFault::FolderInTheWay;
    default:
        return FileFault::Other;
    }
}

} // namespace

FileFailure fileFailureFromErrno(int error)
{
    return {std::strerror(error), faultOf(error)};
}

} // namespace corvella::platform
