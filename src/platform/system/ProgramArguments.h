#pragma once

#include <string>
#include <vector>

namespace corvella::platform {

// The program's arguments after its name, in UTF-8. On Windows they are taken from the wide command line, since
// `argv` there holds them in the ANSI code page, which may not have every character of a path.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace corvella::platform
