#include "platform/system/FileSystem.h"

namespace corvella::platform {

namespace {

#ifdef _WIN32
// Windows takes either slash between the parts of a path, and a drive's root folder is "C:\".
constexpr char kSeparators[] = "\\/";

// A path that starts "C:" names a file on drive C, "C:\" from its root and "C:" alone from its current folder.
bool startsWithDrive(const std::string& path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool isRootFolder(const std::string& path, std::size_t separator)
{
    return separator == 0 || (separator == 2 && startsWithDrive(path));
}

// Past the last separator, or past the colon of a drive-relative path.
std::size_t nameStart(const std::string& path)
{
    const auto separator = path.find_last_of(kSeparators);
    if (separator != std::string::npos)
        return separator + 1;
    return startsWithDrive(path) ? 2 : 0;
}
#else
constexpr char kSeparators[] = "/";

bool isRootFolder(const std::string&, std::size_t separator)
{
    return separator == 0;
}

std::size_t nameStart(const std::string& path)
{
    return path.find_last_of(kSeparators) + 1;
}
#endif

} // namespace

const char kPathSeparator = kSeparators[0];

#ifdef _WIN32
std::string pathInFolder(const std::string& folder, const std::string& name)
{
    // The system passes a "\\?\" path on as it is, so a slash there would be part of a name.
    const bool longPath = folder.starts_with("\\\\?\\");
    const bool separated = !folder.empty() && (folder.back() == '\\' || (!longPath && folder.back() == '/'));
    if (separated || (folder.size() == 2 && startsWithDrive(folder)))
        return folder + name;
    return folder + kPathSeparator + name;
}
#else
std::string pathInFolder(const std::string& folder, const std::string& name)
{
    return folder + kPathSeparator + name;
}
#endif

std::string fileNamePart(const std::string& path)
{
    return path.substr(nameStart(path));
}

std::string directoryPart(const std::string& path)
{
    const std::size_t start = nameStart(path);
    if (start == 0)
        return ".";
    const std::size_t last = start - 1;
    // A root folder keeps its separator, and the folder of a drive-relative path is its drive.
    if (path[last] == ':' || isRootFolder(path, last))
        return path.substr(0, start);
    return path.substr(0, last);
}

} // namespace corvella::platform
