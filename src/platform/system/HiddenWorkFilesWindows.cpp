#include "platform/system/HiddenWorkFiles.h"

#include "platform/system/FileSystem.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

namespace {

// FILETIME counts 100-nanosecond steps since 1601; the system clock's epoch is 1970.
std::chrono::system_clock::time_point timeOf(const FILETIME& time)
{
    constexpr std::uint64_t kStepsFrom1601To1970 = 116444736000000000ULL;
    const std::uint64_t steps = (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(std::int64_t(steps - kStepsFrom1601To1970))));
}

} // namespace

void removeAbandonedWorkFiles(const std::string& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(wideText(pathInFolder(folder, ".corvella-*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const auto now = std::chrono::system_clock::now();
    do {
        const std::string name = utf8Text(found.cFileName);
        const auto writer = hiddenWorkFileWriter(name);
        // A file that cannot be removed stays for a later split to try; it does not stop this one.
        if (writer && isAbandonedWorkFile(*writer, now - timeOf(found.ftLastWriteTime)))
            ::DeleteFileW(wideText(pathInFolder(folder, name)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace corvella::platform
