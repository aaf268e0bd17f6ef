#include "platform/system/InOutErrorWindows.h"

#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

InOutError inOutErrorFromCode(unsigned long error, const std::string& path)
{
    // The platform's texts for its error numbers 2 to 5, which these codes are; others in the system's own words, which
    // say more to a user than a number (a file that another program holds open, a network that went away).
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
        return InOutError(systemErrorText(error), path);
    }
}

} // namespace corvella::platform
