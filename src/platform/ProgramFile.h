#pragma once

#include <string>

namespace corvella::platform {

// Full path of the program's own executable; empty when the system cannot tell.
std::string programFilePath();

// The folder of the program's own executable, ending in the path separator; empty when the path is.
std::string programFolder();

// Test seam: from now on the program's own executable is `path`, and its folder the program's folder. An empty path
// goes back to the real executable.
void setProgramFileForTest(const std::string& path);

} // namespace corvella::platform
