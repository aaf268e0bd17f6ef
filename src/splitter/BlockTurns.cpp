/*
 * Runs block work on the caller's thread and one extra thread, one taking the even blocks and the
 * other the odd ones. A shared array holds the last index that passed each stage, so awaitTurn and
 * passTurn keep each stage in file order. fail keeps the earliest failing index and wakes every
 * waiter. run raises that error once both threads end.
 */
#include "splitter/BlockTurns.h"

#include "splitter/SplitErrors.h"

#include <limits>
#include <thread>
#include <utility>

namespace corvella {

BlockTurns::BlockTurns(ProgressSink& progress)
    : m_progress(progress), m_failedAt(std::numeric_limits<std::int64_t>::max())
{
    // -1 lets block 0 enter each stage at once, since awaitTurn waits for m_passed[stage] == index
    // - 1.
    m_passed.fill(-1);
}

void BlockTurns::run(const std::function<bool(std::int64_t, bool)>& block)
{
    {
        std::thread second([&] { stream(1, false, block); });
        stream(0, true, block);
        // The join must come before m_error is read, because the other thread may still fail.
        second.join();
    }
    if (m_error)
        std::rethrow_exception(m_error);
    // The other thread may have done the last blocks. The work is complete: a cancel asked now has nothing to stop.
    if (m_bytesDone > m_bytesReported)
        m_progress.advance(m_bytesDone - m_bytesReported);
}

void BlockTurns::stream(std::int64_t first, bool onCallersThread,
                        const std::function<bool(std::int64_t, bool)>& block) noexcept
{
    std::int64_t index = first;
    try {
        for (;; index += 2) {
            if (!block(index, onCallersThread))
                return;
            if (onCallersThread)
                reportProgress();
        }
    } catch (...) {
        // index is the block whose call threw; fail keeps its error only if no earlier block has
        // failed.
        fail(index, std::current_exception());
    }
}

void BlockTurns::reportProgress()
{
    const std::uint64_t bytesDone = m_bytesDone;
    if (!m_progress.advance(bytesDone - m_bytesReported)) {
        cancel();
        throw OperationCancelled();
    }
    m_bytesReported = bytesDone;
}

bool BlockTurns::awaitTurn(int stage, std::int64_t index)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_passed[stage] == index - 1 || m_failedAt < index; });
    // A wake caused by a failure at an earlier block returns false. A failure at this block or a
    // later one leaves m_failedAt >= index, so this returns true.
    return m_failedAt >= index;
}

void BlockTurns::passTurn(int stage, std::int64_t index)
{
    {
        const std::lock_guard lock(m_mutex);
        m_passed[stage] = index;
    }
    m_changed.notify_all();
}

void BlockTurns::fail(std::int64_t index, std::exception_ptr error)
{
    {
        const std::lock_guard lock(m_mutex);
        // Keeps the lowest index: if blocks 5 and 3 fail in either order, run raises block 3's
        // error.
        if (index < m_failedAt) {
            m_failedAt = index;
            m_error = std::move(error);
        }
    }
    m_changed.notify_all();
}

} // namespace corvella
