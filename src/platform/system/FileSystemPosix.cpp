/*
 * POSIX answers to the file system questions, each taken fresh from stat, lstat, access or
 * getgroups, with nothing kept between calls. isReplaceableFile checks the folder through
 * isWritableFolder and stat, then the entry itself through lstat, so a link is judged as itself.
 */
#include "platform/system/FileSystem.h"

#include "platform/system/FileIdentityPosix.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvella::platform {

namespace {

// True for the effective group or any supplementary group; the first getgroups call only counts
// them, and a failing second call counts as not a member.
bool isUserInGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int filled = ::getgroups(count, groups.data());
    return filled > 0 && std::find(groups.begin(), groups.begin() + filled, group) != groups.begin() + filled;
}

} // namespace

std::string fileNameKey(const std::string& name)
{
    return name;
}

bool isExistingDirectory(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isWritableFolder(const std::string& path)
{
    // Creating a file in a folder needs both write and search permission on it; access checks them
    // for the real user and group.
    return isExistingDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool isReplaceableFile(const std::string& path)
{
    const std::string folderPath = directoryPart(path);
    struct stat folder;
    if (!isWritableFolder(folderPath) || ::stat(folderPath.c_str(), &folder) != 0)
        return false;
    struct stat info;
    // With the folder writable, nothing at the path counts as replaceable; any other lstat failure
    // does not.
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    const uid_t user = ::geteuid();
    // In a folder with the sticky bit only the owner of the file or of the folder may rename over it.
    if ((folder.st_mode & S_ISVTX) && user != 0 && info.st_uid != user && folder.st_uid != user)
        return false;
    if (S_ISLNK(info.st_mode))
        return true;
    if (S_ISDIR(info.st_mode))
        return false;
    // The bits as they apply to this user, without the privilege that lets root ignore them.
    if (info.st_uid == user)
        return (info.st_mode & S_IWUSR) != 0;
    // Only the first class that matches decides, as in the system's own check: an owner without
    // S_IWUSR is refused even when others may write.
    if (isUserInGroup(info.st_gid))
        return (info.st_mode & S_IWGRP) != 0;
    return (info.st_mode & S_IWOTH) != 0;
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
    return identityFrom(info);
}

bool createFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

std::optional<std::string> readRegularFile(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // An unopened file reads as empty and is reported here; reaching the end sets only eof and
    // fail, so just badbit counts as a read error.
    if (!file.is_open() || file.bad())
        throw std::runtime_error("Cannot read " + path);
    return content;
}

} // namespace corvella::platform
