#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace corvella::platform {

// A write past the process's file-size limit then fails with an error the program reports, instead of the
// platform ending the program and leaving a half-written file behind.
void reportFileSizeLimitAsWriteError();

// Raises the process's soft limit on open files to its hard limit, as long-running tools do: a split keeps lists open
// while it writes them, the more the more files it may open. Only for a program that starts no other: a program
// started with a limit that high may not cope with it (select(), closing every descriptor there could be).
void raiseOpenFileLimit();

// How many files the process may have open at once; kNoOpenFileLimit where the system sets none (on Windows for a
// program's handles).
std::size_t openFileLimit();
inline constexpr std::size_t kNoOpenFileLimit = std::size_t(1) << 24;

bool isTerminal(std::FILE* stream);

// The program redraws its progress line with terminal control sequences. A Windows console on standard output or
// standard error is told to take them for as long as this lives, and is left as it was found; elsewhere terminals
// take them anyway.
class TerminalModes final
{
public:
    TerminalModes();
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

private:
    // Each changed stream with the mode it had.
    std::vector<std::pair<std::FILE*, unsigned long>> m_changed;
};

// Writes the program's UTF-8 text to standard output or standard error. A Windows console is given the characters
// themselves, whatever its code page, which stays the user's; anything else (a terminal elsewhere, a pipe, a file)
// gets the bytes. False when the write failed.
bool writeText(std::FILE* stream, std::string_view text);

} // namespace corvella::platform
