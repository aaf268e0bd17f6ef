#include "platform/system/FileSystem.h"

#include "platform/system/FileIdentityPosix.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::platform {

const char kPathSeparator = '/';

bool isExistingDirectory(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isWritableFolder(const std::string& path)
{
    return isExistingDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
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
    if (!file.is_open() || file.bad())
        throw std::runtime_error("Cannot read " + path);
    return content;
}

std::string fileNamePart(const std::string& path)
{
    return path.substr(path.find_last_of(kPathSeparator) + 1);
}

std::string directoryPart(const std::string& path)
{
    const auto slash = path.find_last_of(kPathSeparator);
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return std::string(1, kPathSeparator);
    return path.substr(0, slash);
}

} // namespace corvella::platform
