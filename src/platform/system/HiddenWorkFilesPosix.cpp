#include "platform/system/HiddenWorkFiles.h"

#include "platform/system/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <limits>
#include <optional>
#include <random>
#include <signal.h>
#include <string_view>
#include <unistd.h>

namespace corvella::platform {

namespace {

constexpr std::string_view kHead = ".corvella-";
constexpr std::string_view kTail = ".tmp";

// The process that wrote a hidden list file of this name, or nothing when the name is not exactly one we make.
std::optional<pid_t> writerOf(const std::string& name)
{
    if (!name.starts_with(kHead) || !name.ends_with(kTail))
        return std::nullopt;
    std::uint64_t numbers[3];
    const char* at = name.data() + kHead.size();
    const char* const end = name.data() + name.size() - kTail.size();
    for (std::size_t field = 0; field < 3; ++field) {
        if (field > 0 && (at == end || *at++ != '-'))
            return std::nullopt;
        const auto [stop, error] = std::from_chars(at, end, numbers[field]);
        if (error != std::errc())
            return std::nullopt;
        at = stop;
    }
    // Making the name again rejects what the parse lets through: leading zeros, text after the last number.
    if (at != end || hiddenWorkFileName(numbers[0], numbers[1], numbers[2]) != name || numbers[0] == 0 ||
        numbers[0] > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return static_cast<pid_t>(numbers[0]);
}

} // namespace

std::string hiddenWorkFileName(std::uint64_t process, std::uint64_t seed, std::uint64_t serial)
{
    return std::string(kHead) + std::to_string(process) + "-" + std::to_string(seed) + "-" + std::to_string(serial) +
           std::string(kTail);
}

std::string nextHiddenWorkFileName()
{
    static std::atomic<unsigned> serial{0};
    static const unsigned seed = std::random_device{}();
    return hiddenWorkFileName(static_cast<std::uint64_t>(::getpid()), seed, serial++);
}

void removeAbandonedWorkFiles(const std::string& folder)
{
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        const auto writer = writerOf(name);
        // Only ESRCH proves the writer gone: EPERM means a running process of another user. A file that cannot be
        // removed stays for a later split to try; it does not stop this one.
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH)
            ::unlink((folder + kPathSeparator + name).c_str());
    }
    ::closedir(directory);
}

} // namespace corvella::platform
