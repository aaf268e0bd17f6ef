#include "platform/SystemFolder.h"

#include <mutex>

namespace corvella::platform {

std::string systemSpecialFolderPath(int csidl);

namespace {

// The update engine asks from its own code path, so the seam is guarded.
std::mutex testFolderMutex;
std::optional<std::string> testFolder;

} // namespace

std::string specialFolderPath(int csidl)
{
    {
        const std::lock_guard lock(testFolderMutex);
        if (testFolder)
            return *testFolder;
    }
    return systemSpecialFolderPath(csidl);
}

void setSpecialFolderForTest(const std::optional<std::string>& path)
{
    const std::lock_guard lock(testFolderMutex);
    testFolder = path;
}

} // namespace corvella::platform
