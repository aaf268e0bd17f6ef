#include "InOutErrorPosix.h"

#include "FileSystem.h"

#include <cerrno>

namespace corvella::platform {

namespace {

// The platform's numbers and texts: 2 file not found, 3 bad name or path, 4 too many open files, 5 access denied.
InOutError errorOfCode(int code)
{
    switch (code) {
    case 2:
        return InOutError(2, "File not found");
    case 3:
        return InOutError(3, "Invalid filename");
    case 4:
        return InOutError(4, "Too many open files");
    case 5:
        return InOutError(5, "File access denied");
    default:
        return InOutError(code, "I/O error " + std::to_string(code));
    }
}

} // namespace

InOutError InOutErrorFromErrno(int error, const std::string& path)
{
    switch (error) {
    case ENOENT:
        return errorOfCode(IsExistingDirectory(DirectoryPart(path)) ? 2 : 3);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return errorOfCode(3);
    case EMFILE:
    case ENFILE:
        return errorOfCode(4);
    case EACCES:
    case EPERM:
    case EISDIR:
        return errorOfCode(5);
    default:
        return InOutError(error, "I/O error " + std::to_string(error));
    }
}

} // namespace corvella::platform
