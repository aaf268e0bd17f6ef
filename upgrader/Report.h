#pragma once

#include <string>

namespace corvella::upgrader {

// Writes one line on standard error, after the program's name, so that a message still names its sender when it
// lands in the log of whatever started the upgrade.
void report(const std::string& message);

} // namespace corvella::upgrader
