#include "platform/system/InOutErrorPosix.h"

#include "platform/system/FileSystem.h"

#include <cerrno>

namespace corvella::platform {

InOutError inOutErrorFromErrno(int error, const std::string& path)
{
    // The platform's texts for its error numbers 2 to 5; other errors are told by their number.
    switch (error) {
    case ENOENT:
        return InOutError(
            isExistingDirectory(directoryPart(path)) ? InOutError::kFileNotFound : InOutError::kInvalidFilename, path);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return InOutError(InOutError::kInvalidFilename, path);
    case EMFILE:
    case ENFILE:
        return InOutError("Too many open files", path);
    case EACCES:
    case EPERM:
    case EISDIR:
        return InOutError("File access denied", path);
    default:
        return InOutError("I/O error " + std::to_string(error), path);
    }
}

} // namespace corvella::platform
