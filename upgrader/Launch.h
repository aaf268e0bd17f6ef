#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace corvella::upgrader {

// Starts the program file itself, never through a shell, with `arguments` after its path; nothing, with the reason in
// `problem`, when it cannot be started. The upgrader may end before the program does.
std::optional<pid_t> startProgram(const std::string& path, const std::vector<std::string>& arguments,
                                  std::string& problem);

// Waits until the started program has ended; false, with the reason in `problem`, unless it ended with exit status 0.
bool waitForProgram(pid_t process, std::string& problem);

} // namespace corvella::upgrader
