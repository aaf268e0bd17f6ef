#pragma once

#include "splitter/ProgressSink.h"

#include <chrono>
#include <cstdio>

namespace corvella::cli {

// A percentage on one line of a terminal, redrawn a few times a second and wiped when the work ends. Without a total
// (a pipe among the sources) it shows only how much has been read. An interrupt signal cancels the work.
class TerminalProgress final : public ProgressSink
{
public:
    explicit TerminalProgress(std::FILE* terminal) : m_terminal(terminal) {}
    ~TerminalProgress() override;

    void start(std::uint64_t totalBytes) override;
    bool advance(std::uint64_t bytes) override;
    // Clears the progress line so that other output can take the line.
    void wipe();

private:
    std::FILE* m_terminal;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_nextDraw;
};

// Progress where nobody watches: only an interrupt signal cancels the work.
class QuietProgress final : public ProgressSink
{
public:
    void start(std::uint64_t) override {}
    bool advance(std::uint64_t) override;
};

} // namespace corvella::cli
