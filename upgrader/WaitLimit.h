#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace corvella::upgrader {

// How long the upgrader waits for the program to end.
inline constexpr char kWaitLimitVariable[] = "CORVELLA_UPGRADER_WAIT_MS";
inline constexpr std::chrono::milliseconds kDefaultWaitLimit = std::chrono::minutes(2);
// Far beyond any real wait, and far enough from the clock's range that a deadline never overflows.
inline constexpr std::chrono::milliseconds kLongestWaitLimit = std::chrono::hours(24);

// The wait limit that the text of kWaitLimitVariable gives: a number of milliseconds up to kLongestWaitLimit;
// nothing for any other text.
std::optional<std::chrono::milliseconds> parseWaitLimit(const std::string& text);

} // namespace corvella::upgrader
