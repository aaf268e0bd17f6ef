#pragma once

#include <string>
#include <vector>

namespace corvella::platform {

// The command line that starts `program` with `arguments` on Windows, where a program gets one line and splits it
// itself: each argument comes back whole as CommandLineToArgvW and the C runtime split it. An argument is quoted when
// it is empty or holds a blank, a tab, a line end or a quote; inside quotes a quote is escaped with a backslash, and
// the backslashes before a quote, the closing one included, are doubled. The program's path is always quoted and taken
// as it is: it holds no quote on Windows.
std::string windowsCommandLine(const std::string& program, const std::vector<std::string>& arguments);

} // namespace corvella::platform
