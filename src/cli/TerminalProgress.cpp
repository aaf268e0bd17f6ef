/*
 * Draws the splitter's progress on one terminal line. start sets the total, clears the count and
 * delays the first draw by one interval. advance adds the bytes read and redraws at most every 200
 * ms, each draw starting with a carriage return so it overwrites the last. wipe erases a drawn
 * line with CR and erase-to-end-of-line, and the destructor calls it. Both sinks return false from
 * advance once an interrupt has been requested, which cancels the work.
 */
#include "cli/TerminalProgress.h"

#include "platform/system/InterruptSignals.h"
#include "platform/system/Process.h"

#include <algorithm>

namespace corvella::cli {

namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);
}

TerminalProgress::~TerminalProgress()
{
    wipe();
}

void TerminalProgress::wipe()
{
    if (m_shown)
        platform::writeText(m_terminal, "\r\033[K");
    m_shown = false;
}

void TerminalProgress::start(std::uint64_t totalBytes)
{
    m_total = totalBytes;
    m_done = 0;
    m_nextDraw = std::chrono::steady_clock::now() + kRedrawInterval;
}

bool TerminalProgress::advance(std::uint64_t bytes)
{
    m_done += bytes;
    const auto now = std::chrono::steady_clock::now();
    if (now >= m_nextDraw) {
        constexpr double kMiB = 1024.0 * 1024.0;
        char line[64];
        if (m_total > 0) {
            // A file that grows while it is read may give more than its size said.
            const std::uint64_t done = std::min(m_done, m_total);
            // With 50 of 200 MiB done this draws " 25% (50 of 200 MiB)". The cast truncates, so
            // 100% shows only once done reaches the total.
            std::snprintf(line, sizeof line, "\r%3d%% (%.0f of %.0f MiB)", static_cast<int>(100.0 * done / m_total),
                          done / kMiB, m_total / kMiB);
        } else {
            std::snprintf(line, sizeof line, "\r%.0f MiB", m_done / kMiB);
        }
        platform::writeText(m_terminal, line);
        std::fflush(m_terminal);
        m_shown = true;
        m_nextDraw = now + kRedrawInterval;
    }
    return !platform::interruptRequested();
}

bool QuietProgress::advance(std::uint64_t)
{
    return !platform::interruptRequested();
}

} // namespace corvella::cli
