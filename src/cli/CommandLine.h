#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvella::cli {

struct CommandLine
{
    enum class Mode { Split, CountLines, Help, Version };
    Mode mode = Mode::Split;
    std::string destination;
    std::string prefix = "email1-";
    std::string countText = "10000";
    std::vector<std::string> files;
};

extern const char* const kUsage;

// The FILE that stands for standard input.
inline constexpr char kStandardInput[] = "-";

// The parsed arguments (without the program name), or nothing for a usage error, with the reason in `problem`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& problem);

} // namespace corvella::cli
