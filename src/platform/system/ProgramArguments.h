#pragma once

#include <string>
#include <vector>

namespace corvella::platform {

// The program's arguments after its own name, in UTF-8. On Windows `argv` is in the ANSI code page, where a name
// outside it (Cyrillic on a Western system, Chinese, emoji) is already lost, so they are taken from the wide command
// line instead; elsewhere they are `argv` as the system gave them.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace corvella::platform
