#include "platform/ProgramFile.h"

#include "platform/FileSystem.h"

#include <mutex>
#include <unistd.h>

namespace corvella::platform {
namespace {

// Worker threads ask for the program's folder too, so the seam is guarded.
std::mutex testPathMutex;
std::string testPath;

std::string realProgramFilePath()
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

} // namespace

std::string programFilePath()
{
    {
        const std::lock_guard lock(testPathMutex);
        if (!testPath.empty())
            return testPath;
    }
    return realProgramFilePath();
}

std::string programFolder()
{
    const std::string path = programFilePath();
    return path.substr(0, path.find_last_of(kPathSeparator) + 1);
}

void setProgramFileForTest(const std::string& path)
{
    const std::lock_guard lock(testPathMutex);
    testPath = path;
}

} // namespace corvella::platform
