/*
 * Reads the wait limit: the whole text must be decimal digits giving at most 86,400,000 ms (24
 * hours). "1500" gives 1500 ms, while "", "1.5" or "90000000" give nothing.
 */
#include "upgrader/WaitLimit.h"

#include <charconv>
#include <cstdint>

namespace corvella::upgrader {

std::optional<std::chrono::milliseconds> parseWaitLimit(const std::string& text)
{
    std::uint64_t milliseconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, milliseconds);
    if (text.empty() || error != std::errc() || stop != end ||
        milliseconds > static_cast<std::uint64_t>(kLongestWaitLimit.count()))
        return std::nullopt;
    return std::chrono::milliseconds(milliseconds);
}

} // namespace corvella::upgrader
