#include "platform/system/FileSystem.h"

namespace corvella::platform {

namespace {

#ifdef _WIN32
// Windows takes either slash between the parts of a path, and a drive's root folder is "C:\".
constexpr char kSeparators[] = "\\/";
bool isRootFolder(const std::string& path, std::size_t separator)
{
    return separator == 0 || (separator == 2 && path[1] == ':');
}
#else
constexpr char kSeparators[] = "/";
bool isRootFolder(const std::string&, std::size_t separator)
{
    return separator == 0;
}
#endif

} // namespace

const char kPathSeparator = kSeparators[0];

std::string fileNamePart(const std::string& path)
{
    return path.substr(path.find_last_of(kSeparators) + 1);
}

std::string directoryPart(const std::string& path)
{
    const auto slash = path.find_last_of(kSeparators);
    if (slash == std::string::npos)
        return ".";
    if (isRootFolder(path, slash))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

} // namespace corvella::platform
