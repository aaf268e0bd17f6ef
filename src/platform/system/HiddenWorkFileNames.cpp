#include "platform/system/HiddenWorkFiles.h"

#include <atomic>
#include <charconv>
#include <random>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace corvella::platform {

namespace {

constexpr std::string_view kHead = ".corvella-";
constexpr std::string_view kTail = ".tmp";

std::uint64_t currentProcessId()
{
#ifdef _WIN32
    return ::GetCurrentProcessId();
#else
    return static_cast<std::uint64_t>(::getpid());
#endif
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
    return hiddenWorkFileName(currentProcessId(), seed, serial++);
}

std::optional<std::uint64_t> hiddenWorkFileProcess(const std::string& name)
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
    if (at != end || hiddenWorkFileName(numbers[0], numbers[1], numbers[2]) != name || numbers[0] == 0)
        return std::nullopt;
    return numbers[0];
}

} // namespace corvella::platform
