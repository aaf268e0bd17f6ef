#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace corvella::platform {

// Writes all of `data`, going on after short writes and interrupted calls; false when the system refuses, with
// errno telling why.
inline bool writeAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace corvella::platform
