#pragma once

#include <string>
#include <vector>

namespace corvella::upgrader {

extern const char* const kUsage;

// The arguments that the restart text stands for: its words between blanks.
std::vector<std::string> splitRestartText(const std::string& text);

} // namespace corvella::upgrader
