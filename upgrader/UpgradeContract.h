#pragma once

// What the program and the upgrader it starts agree on: how a downloaded file waits for its place, and how the
// program's command line for the upgrader is built and read. Plain C++: the upgrader has no Qt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// A file downloaded as NAME.uTMP waits under that name until the program has ended and it can take NAME's place.
inline constexpr std::string_view kWaitingSuffix = ".uTMP";

struct Request
{
    // Method 0 replaces the program's files and starts it again; method 1 runs a downloaded setup program. The
    // command line carries the method as its digit.
    enum class Method { SelfUpgrade, Setup };
    std::string target;
    // The words the program is started with again, separated by blanks.
    std::string restartText;
    Method method;
};

// The upgrader's arguments for the request: the target, then "+", the restart text and the method's digit.
std::vector<std::string> upgraderArguments(const Request& request);

// The request in the upgrader's arguments (without the program name), or nothing for a usage error, with the reason
// in `problem`. The arguments are read joined by blanks and split before the last " +", so a caller that put the
// whole line through a word split is still understood.
std::optional<Request> parseUpgraderArguments(const std::vector<std::string>& arguments, std::string& problem);

} // namespace corvella::upgrader
