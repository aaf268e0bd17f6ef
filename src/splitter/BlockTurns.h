#pragma once

#include "splitter/ProgressSink.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace corvella {

// The blocks of a file worked on by two threads, the caller's and one more, each taking every other block: the
// caller's blocks 0, 2, 4, ..., the other 1, 3, 5, .... Each thread reads its blocks itself, so a block's bytes stay in
// one processor's cache. What must go in file order is done in stages that a block enters in its turn, once the block
// before has passed them. When a block fails, the blocks after it stop at their next turn and the blocks before it go
// on; run() then raises the error of the earliest block that failed. The progress is told on the caller's thread
// only.
class BlockTurns
{
public:
    static constexpr int kStages = 2;

    explicit BlockTurns(ProgressSink& progress);

    // Calls `block(index, onCallersThread)` for each thread's blocks in order until it returns false: the file ended in
    // or before that block, or its turn never came. The bytes done (done()) are told to the progress after each of the
    // caller's blocks, which raises OperationCancelled when it asks to stop.
    void run(const std::function<bool(std::int64_t index, bool onCallersThread)>& block);

    // Waits until every block before `index` has passed `stage`: true. False when one of them failed instead: the
    // block's work is lost, and it stops without doing what the stage holds.
    [[nodiscard]] bool awaitTurn(int stage, std::int64_t index);
    void passTurn(int stage, std::int64_t index);

    // `bytes` more of the file are done.
    void done(std::uint64_t bytes) { m_bytesDone += bytes; }

    // Whether the work on block `index` is lost: a block before it failed, or the user cancelled.
    bool stopping(std::int64_t index) const { return m_cancelled || m_failedAt < index; }

    // The user cancelled: every block stops as soon as it asks (BlockProgress).
    void cancel() { m_cancelled = true; }

private:
    friend class BlockProgress;

    void stream(std::int64_t first, bool onCallersThread,
                const std::function<bool(std::int64_t, bool)>& block) noexcept;
    void reportProgress();
    void fail(std::int64_t index, std::exception_ptr error);

    ProgressSink& m_progress;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<std::int64_t, kStages> m_passed;
    // Written under the mutex; read without it by stopping().
    std::atomic<std::int64_t> m_failedAt;
    std::atomic<bool> m_cancelled = false;
    std::exception_ptr m_error;
    std::atomic<std::uint64_t> m_bytesDone = 0;
    // Touched by the caller's thread alone.
    std::uint64_t m_bytesReported = 0;
};

// The progress of one block's work, asked after each list it ends: on the caller's thread it passes the question on to
// the user's progress; on either it answers stop once the block's work is lost, so that neither a cancel nor an error
// waits for the rest of a block of short lists.
class BlockProgress final : public ProgressSink
{
public:
    BlockProgress(BlockTurns& turns, std::int64_t index, bool onCallersThread)
        : m_turns(turns), m_index(index), m_user(onCallersThread ? &turns.m_progress : nullptr)
    {
    }

    void start(std::uint64_t) override {}
    bool advance(std::uint64_t bytes) override
    {
        if (m_user && !m_user->advance(bytes))
            m_turns.cancel();
        return !m_turns.stopping(m_index);
    }

private:
    BlockTurns& m_turns;
    const std::int64_t m_index;
    ProgressSink* const m_user;
};

} // namespace corvella
