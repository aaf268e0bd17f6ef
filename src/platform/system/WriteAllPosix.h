#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <unistd.h>

namespace corvella::platform {

// Writes all of `data` through `writeSome(data, size, alreadyWritten)`, going on after short writes and interrupted
// calls; false when the system refuses, with errno telling why.
template <class WriteSome> bool writeWhole(const char* data, std::size_t size, WriteSome writeSome)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = writeSome(data + done, size - done, done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

inline bool writeAll(int descriptor, const char* data, std::size_t size)
{
    return writeWhole(data, size, [descriptor](const char* part, std::size_t partSize, std::size_t) {
        return ::write(descriptor, part, partSize);
    });
}

// The same at `offset` in the file, leaving the file's own position alone: several threads may write at once.
inline bool writeAllAt(int descriptor, std::uint64_t offset, const char* data, std::size_t size)
{
    return writeWhole(data, size, [descriptor, offset](const char* part, std::size_t partSize, std::size_t done) {
        return ::pwrite(descriptor, part, partSize, static_cast<off_t>(offset + done));
    });
}

} // namespace corvella::platform
