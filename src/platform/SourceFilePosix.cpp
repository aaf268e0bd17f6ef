/*
 * Reads a file from start to end through a POSIX descriptor. The constructor opens it or throws,
 * read returns chunks until it gives 0, and the destructor closes it.
 */
#include "platform/SourceFile.h"

#include "platform/InOutErrorPosix.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace corvella::platform {

SourceFile::SourceFile(const std::string& path)
{
    // open can be interrupted by a signal before it finishes, so it is retried until it succeeds
    // or fails for another reason.
    do {
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
    // The error carries the path so the message can name the file.
    if (m_descriptor < 0)
        throw inOutErrorFromErrno(errno, path);
    ::posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

SourceFile::~SourceFile()
{
    ::close(m_descriptor);
}

// Retries reads that a signal interrupted. Other failures throw without a path, because the
// descriptor no longer knows it.
std::size_t SourceFile::read(char* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw inOutErrorFromErrno(errno, {});
    }
}

} // namespace corvella::platform
