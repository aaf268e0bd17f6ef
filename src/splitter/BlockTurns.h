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
    // or before that block. The bytes done (done()) are told to the progress after each of the caller's blocks, which
    // raises OperationCancelled when it asks to stop.
    void run(const std::function<bool(std::int64_t index, bool onCallersThread)>& block);

    // Waits until every block before `index` has passed `stage`. When one of them failed, unwinds the block's work
    // quietly, whatever it catches on the way: it rethrows what it caught.
    void awaitTurn(int stage, std::int64_t index);
    void passTurn(int stage, std::int64_t index);

    // `bytes` more of the file are done.
    void done(std::uint64_t bytes) { m_bytesDone += bytes; }

private:
    void stream(std::int64_t first, bool onCallersThread,
                const std::function<bool(std::int64_t, bool)>& block) noexcept;
    void reportProgress();
    void fail(std::int64_t index, std::exception_ptr error);

    ProgressSink& m_progress;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<std::int64_t, kStages> m_passed;
    std::int64_t m_failedAt;
    std::exception_ptr m_error;
    std::atomic<std::uint64_t> m_bytesDone = 0;
    // Touched by the caller's thread alone.
    std::uint64_t m_bytesReported = 0;
};

} // namespace corvella
