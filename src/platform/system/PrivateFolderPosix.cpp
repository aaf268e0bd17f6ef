#include "platform/system/PrivateFolder.h"

#include "platform/system/DownloadFile.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace corvella::platform {

namespace {

bool isPrivateFolder(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string runtimeFolderPath()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary && *temporary ? temporary : "/tmp") + "/corvella-" + std::to_string(::geteuid());
}

std::optional<std::string> privateRuntimeFolder()
{
    const std::string folder = runtimeFolderPath();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!isPrivateFolder(folder))
        return std::nullopt;
    return folder;
}

std::optional<std::string> writePrivateFile(const std::string& name, std::string_view bytes, Runnable runnable)
{
    const std::optional<std::string> folder = privateRuntimeFolder();
    if (!folder)
        return std::nullopt;
    const std::string path = *folder + "/" + name;
    DownloadFile file;
    if (!removeFileAt(path) || !file.create(path, true) || !file.write(bytes.data(), bytes.size()) || !file.close() ||
        (runnable == Runnable::yes && ::chmod(path.c_str(), S_IRWXU) != 0))
        return std::nullopt;
    return path;
}

void removePrivateFile(const std::string& name)
{
    // Run at every start: a folder that is not there holds nothing to remove and is not made for it.
    const std::string folder = runtimeFolderPath();
    if (isPrivateFolder(folder))
        std::ignore = removeFileAt(folder + "/" + name);
}

} // namespace corvella::platform
