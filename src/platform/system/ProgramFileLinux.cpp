#include "platform/system/ProgramFile.h"

#include <unistd.h>

namespace corvella::platform {

namespace {

std::string ownExecutable()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        // A result that fills the buffer may have been cut short.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Read as the program starts: once an update has put a new file in its place, the system names the running one
// "PATH (deleted)", and the program would not find itself again.
const std::string startPath = ownExecutable();

} // namespace

std::string ProgramFile::path() const
{
    return startPath;
}

} // namespace corvella::platform
