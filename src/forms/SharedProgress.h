#pragma once

#include "splitter/ProgressSink.h"

#include <atomic>
#include <cstdint>

namespace corvella {

// Progress of work on a worker thread: the worker reports into it and learns of a cancel, the main thread reads
// the figures and asks for the cancel. Nothing else passes between the two while the work runs.
class SharedProgress final : public ProgressSink
{
public:
    void start(std::uint64_t totalBytes) override
    {
        m_done = 0;
        m_total = totalBytes;
    }

    bool advance(std::uint64_t bytes) override
    {
        m_done += bytes;
        return !m_cancelled;
    }

    void cancel() { m_cancelled = true; }
    std::uint64_t totalBytes() const { return m_total; }
    std::uint64_t doneBytes() const { return m_done; }

private:
    std::atomic<std::uint64_t> m_total = 0;
    std::atomic<std::uint64_t> m_done = 0;
    std::atomic<bool> m_cancelled = false;
};

} // namespace corvella
