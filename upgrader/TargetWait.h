#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace corvella::upgrader {

inline constexpr char kWaitLimitVariable[] = "CORVELLA_UPGRADER_WAIT_MS";
inline constexpr std::chrono::milliseconds kDefaultWaitLimit = std::chrono::minutes(2);
// Far beyond any real wait, and far enough from the clock's range that a deadline never overflows.
inline constexpr std::chrono::milliseconds kLongestWaitLimit = std::chrono::hours(24);

// The wait limit that the text of kWaitLimitVariable gives: a number of milliseconds up to kLongestWaitLimit;
// nothing for any other text.
std::optional<std::chrono::milliseconds> parseWaitLimit(const std::string& text);

enum class TargetState { Free, StillRunning, Refused };

// Waits at most `limit` until the target can be opened for writing, which a running program's file refuses. Refused
// (reported here) when the target is no regular file or cannot be opened for any other reason.
TargetState waitUntilWritable(const std::string& target, std::chrono::milliseconds limit);

} // namespace corvella::upgrader
