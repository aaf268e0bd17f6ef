#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvella::upgrader {

struct Request
{
    // Method 0 replaces the program's files and starts it again; method 1 runs a downloaded setup program.
    enum class Method { SelfUpgrade, Setup };
    std::string target;
    std::string restartText;
    Method method;
};

extern const char* const kUsage;

// The request in the arguments (without the program name), or nothing for a usage error, with the reason in
// `problem`.
std::optional<Request> parseCommandLine(const std::vector<std::string>& arguments, std::string& problem);

// The arguments that the restart text stands for: its words between blanks.
std::vector<std::string> splitRestartText(const std::string& text);

} // namespace corvella::upgrader
