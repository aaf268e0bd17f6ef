/*
 * Both answers come from ProgramFile::instance(), so an override replaces them together.
 */
#include "platform/system/ProgramFile.h"

#include "platform/system/FileSystem.h"

namespace corvella::platform {

std::string programFilePath()
{
    return ProgramFile::instance().path();
}

std::string programFolder()
{
    const std::string path = programFilePath();
    // With no separator, npos + 1 wraps to 0, giving an empty folder.
    return path.substr(0, path.find_last_of(kPathSeparator) + 1);
}

} // namespace corvella::platform
