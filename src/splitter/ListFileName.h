#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// What the window and corvella-split both say of a prefix that holds a path, after the prefix in quotes.
inline constexpr char kPrefixHoldsAPathMessage[] =
    " holds a path; a prefix is the start of a file name and cannot hold /, \\, : or NUL.";

// Raises SplitRefusedError, naming the prefix, when it holds a separator of either system, a drive or stream colon or
// a NUL byte: a list file named from it could land outside the destination, or under a name other than the one shown.
// An empty prefix is a name too.
void refusePrefixThatHoldsAPath(const std::string& prefix);

// The decimal digits of `number`, with zeros in front up to seven characters; longer numbers keep every digit.
std::string FormatListNumber(std::int32_t number);

// The name of list file `number`, without its folder: the prefix, the formatted number and ".txt".
std::string listFileName(const std::string& prefix, std::int32_t number);

// The list file's path: its name in the destination, joined as the system joins them (platform::pathInFolder).
std::string listFilePath(const std::string& destination, const std::string& prefix, std::int32_t number);

} // namespace corvella
