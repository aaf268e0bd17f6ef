#include "platform/system/SourceFile.h"

#include "platform/system/FileIdentityPosix.h"
#include "platform/system/InOutErrorPosix.h"
#include "platform/system/InterruptSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::platform {

const char kStandardInputPath[] = "/dev/stdin";

// Opening a pipe waits for its writer and reading it waits for data; an interrupt signal ends either wait with EINTR.
// The note is looked at before every attempt as well: a signal that came while the process was busy elsewhere would
// otherwise leave it waiting.
SourceFile::SourceFile(const std::string& path) : m_path(path)
{
    do {
        if (interruptRequested())
            throw Interrupted();
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0)
        throw inOutErrorFromErrno(errno, path);
    ::posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

SourceFile::~SourceFile()
{
    ::close(m_descriptor);
}

std::size_t SourceFile::read(char* buffer, std::size_t capacity)
{
    for (;;) {
        if (interruptRequested())
            throw Interrupted();
        const ssize_t got = ::read(m_descriptor, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw inOutErrorFromErrno(errno, m_path);
    }
}

std::optional<std::uint64_t> SourceFile::regularFileSize() const
{
    struct stat info;
    if (::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t SourceFile::readAt(std::uint64_t offset, char* buffer, std::size_t capacity) const
{
    std::size_t done = 0;
    while (done < capacity) {
        const ssize_t got = ::pread(m_descriptor, buffer + done, capacity - done, static_cast<off_t>(offset + done));
        if (got == 0)
            break;
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            throw inOutErrorFromErrno(errno, m_path);
    }
    return done;
}

FileIdentity SourceFile::identity() const
{
    struct stat info;
    if (::fstat(m_descriptor, &info) != 0)
        throw inOutErrorFromErrno(errno, m_path);
    return identityFrom(info);
}

} // namespace corvella::platform
