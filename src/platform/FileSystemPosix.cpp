/*
 * POSIX versions of the file-system helpers. stat answers whether a folder exists, a file's size
 * and its device-and-inode identity; readdir lists a folder's names; directoryPart splits a path
 * at its last slash.
 */
#include "FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

namespace corvella::platform {

const char kPathSeparator = '/';

bool isExistingDirectory(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::uint64_t> fileSize(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // Device and inode together name one file, so two paths that stat resolves to the same file
    // give equal identities.
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::vector<std::string> directoryEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.c_str());
    // A folder that cannot be opened yields an empty list, just as an empty folder does.
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(directory);
    return names;
}

std::string directoryPart(const std::string& path)
{
    const auto slash = path.find_last_of(kPathSeparator);
    // For example, "/a/b" gives "/a", "/a" gives "/" and "a" gives ".".
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return std::string(1, kPathSeparator);
    return path.substr(0, slash);
}

} // namespace corvella::platform
