#include "platform/system/InOutErrorWindows.h"

#include <windows.h>

namespace corvella::platform {

InOutError inOutErrorFromCode(unsigned long error, const std::string& path)
{
    // The platform's texts for its error numbers 2 to 5, which these codes are; others are told by their number.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return InOutError(InOutError::kFileNotFound, path);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return InOutError(InOutError::kInvalidFilename, path);
    case ERROR_TOO_MANY_OPEN_FILES:
        return InOutError("Too many open files", path);
    case ERROR_ACCESS_DENIED:
        return InOutError("File access denied", path);
    default:
        return InOutError("I/O error " + std::to_string(error), path);
    }
}

} // namespace corvella::platform
