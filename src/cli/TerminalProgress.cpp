#include "cli/TerminalProgress.h"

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
        std::fputs("\r\033[K", m_terminal);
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
    if (now >= m_nextDraw && m_total > 0) {
        constexpr double kMiB = 1024.0 * 1024.0;
        std::fprintf(m_terminal, "\r%3d%% (%.0f of %.0f MiB)", static_cast<int>(100.0 * m_done / m_total),
                     m_done / kMiB, m_total / kMiB);
        std::fflush(m_terminal);
        m_shown = true;
        m_nextDraw = now + kRedrawInterval;
    }
    return true;
}

} // namespace corvella::cli
