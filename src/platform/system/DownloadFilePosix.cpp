#include "platform/system/DownloadFile.h"

#include "platform/system/WriteAllPosix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace corvella::platform {

namespace {

std::string systemMessage(int error)
{
    return std::generic_category().message(error);
}

} // namespace

std::optional<std::string> removeFileAt(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return systemMessage(errno);
    return std::nullopt;
}

DownloadFile::~DownloadFile()
{
    discard();
}

std::optional<std::string> DownloadFile::create(const std::string& path, bool userOnly)
{
    discard();
    if (const auto refused = removeFileAt(path))
        return refused;
    const mode_t mode = userOnly ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return systemMessage(errno);
    m_path = path;
    m_descriptor = descriptor;
    return std::nullopt;
}

std::optional<std::string> DownloadFile::write(const char* data, std::size_t size)
{
    if (!writeAll(m_descriptor, data, size))
        return systemMessage(errno);
    return std::nullopt;
}

std::optional<std::string> DownloadFile::close()
{
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(m_path.c_str());
        return systemMessage(error);
    }
    return std::nullopt;
}

void DownloadFile::discard() noexcept
{
    if (m_descriptor < 0)
        return;
    ::close(std::exchange(m_descriptor, -1));
    ::unlink(m_path.c_str());
}

} // namespace corvella::platform
