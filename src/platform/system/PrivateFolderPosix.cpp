#include "platform/system/PrivateFolder.h"

#include "platform/system/DownloadFile.h"
#include "platform/system/FolderFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace corvella::platform {

namespace {

bool isPrivateFolder(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool hasRuntimeVariable()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime;
}

// The fixed name in the temporary folder, which any other user of the machine could take first.
std::string fixedRuntimeFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary && *temporary ? temporary : "/tmp") + "/corvella-" + std::to_string(::geteuid());
}

// Where the fixed name is taken by someone else, a folder is made in its stead under that name and a random ending,
// which nobody can know beforehand; later runs find it again as the one of ours.
std::optional<std::string> substituteRuntimeFolder(const std::string& fixed)
{
    const std::string folder = fixed.substr(0, fixed.rfind('/'));
    const std::string prefix = fixed.substr(folder.size() + 1) + "-";
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return std::nullopt;
    std::vector<std::string> ours;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name.starts_with(prefix) && isPrivateFolder(folder + "/" + name))
            ours.push_back(folder + "/" + name);
    }
    ::closedir(entries);
    if (ours.empty())
        return std::nullopt;
    return *std::min_element(ours.begin(), ours.end());
}

// Something is there, and it is not a private folder of this user's.
bool isTaken(const std::string& folder)
{
    struct stat info;
    return ::lstat(folder.c_str(), &info) == 0 && !isPrivateFolder(folder);
}

} // namespace

std::string runtimeFolderPath()
{
    if (hasRuntimeVariable())
        return std::getenv("XDG_RUNTIME_DIR");
    const std::string fixed = fixedRuntimeFolder();
    if (isTaken(fixed))
        return substituteRuntimeFolder(fixed).value_or(fixed);
    return fixed;
}

Result<std::string> privateRuntimeFolder()
{
    const std::string folder = runtimeFolderPath();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Result<std::string>::failure(folder + ": " + std::strerror(errno));
    if (isPrivateFolder(folder))
        return folder;
    if (hasRuntimeVariable())
        return Result<std::string>::failure(folder + " is not a folder of this user's alone");
    std::string substitute = fixedRuntimeFolder() + "-XXXXXX";
    if (!::mkdtemp(substitute.data()))
        return Result<std::string>::failure(substitute + ": " + std::strerror(errno));
    return substitute;
}

Result<std::string> writePrivateFile(const std::string& name, std::string_view bytes, Runnable runnable)
{
    const Result<std::string> folder = privateRuntimeFolder();
    if (!folder)
        return folder;
    const Result<FolderFiles> files = FolderFiles::open(*folder);
    if (!files)
        return Result<std::string>::failure(files.reason());
    // Removed first, so that the file is a new one: no mode, owner or second name of an earlier one stays with it.
    Result<> written = files->remove(name);
    if (written)
        written = files->writeFile(name, bytes);
    if (written && runnable == Runnable::yes)
        written = files->setPermissions(name, S_IRWXU);
    if (!written)
        return Result<std::string>::failure(written.reason());
    return pathInFolder(*folder, name);
}

std::optional<std::string> takePrivateFile(const std::string& name, std::size_t limit)
{
    const std::string folder = runtimeFolderPath();
    if (!isPrivateFolder(folder))
        return std::nullopt;
    const std::string path = folder + "/" + name;
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat info;
    std::optional<std::string> bytes;
    if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace(limit, '\0');
        const ssize_t count = ::read(file, bytes->data(), limit);
        bytes->resize(count > 0 ? std::size_t(count) : 0);
    }
    ::close(file);
    std::ignore = removeFileAt(path);
    return bytes;
}

void removePrivateFile(const std::string& name)
{
    // Run at every start: a folder that is not there holds nothing to remove and is not made for it.
    const std::string folder = runtimeFolderPath();
    if (isPrivateFolder(folder))
        std::ignore = removeFileAt(folder + "/" + name);
}

} // namespace corvella::platform
