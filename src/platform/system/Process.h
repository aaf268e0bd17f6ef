#pragma once

#include <cstdio>

namespace corvella::platform {

// A write past the process's file-size limit then fails with an error the program reports, instead of the
// platform ending the program and leaving a half-written file behind.
void reportFileSizeLimitAsWriteError();

bool isTerminal(std::FILE* stream);

// The program writes UTF-8, and redraws its progress line with terminal control sequences. A Windows console is told
// to take both; elsewhere terminals already do.
void prepareTerminals();

} // namespace corvella::platform
