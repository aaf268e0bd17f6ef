#pragma once

#include "platform/system/ListFileWriter.h"
#include "platform/system/SourceFile.h"
#include "splitter/BlockLists.h"
#include "splitter/KeptSources.h"
#include "splitter/ProgressSink.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

namespace corvella {

// Splits one source file that can be read at any place on two threads, the caller's and one of its own. The blocks
// of the source take turns between them, and each thread reads, converts and writes its blocks' lists itself: a
// block's bytes never move to the other processor's cache, which costs more than converting them. All the threads
// share is, block by block, where the lists stand at its end, found by counting its lines before converting it, and
// the order in which list files are named: a list file takes its name only after every list before it, so the lists
// that exist after an error or a cancel are always the first ones. The progress sink is called on the caller's
// thread only.
class TwoStreamSplit
{
public:
    TwoStreamSplit(const platform::SourceFile& source, std::size_t blockSize, const BlockLists::Destination& lists,
                   std::int64_t linesPerList, ProgressSink& progress);

    // Splits the whole file into lists numbered after `numberBefore` and returns the number of the last one. Raises
    // what the blocks raised: InOutError, CreateFileError, WriteError, SplitRefusedError, OperationCancelled; the error
    // of the earliest block goes on, after every list ended before it is named.
    std::int32_t split(std::int32_t numberBefore);

private:
    // Where the lists stand after a block.
    struct Place
    {
        bool textEnded = false;
        // The last byte of text so far; the text begins as if after a line end.
        char lastByte;
        // The list open, or the last one ended. It may run past the last list number there can be, which the
        // conversion refuses.
        std::int64_t listNumber;
        bool listOpen = false;
        std::int64_t linesLeft = 0;
        // The open list's bytes so far, and its file, created.
        std::uint64_t listBytes = 0;
        SharedList list;
    };

    struct Block;

    void stream(std::int64_t first, ProgressSink* progress) noexcept;
    bool splitBlock(std::int64_t index, Block& block, ProgressSink* progress);
    Place placeAfter(const Place& before, const Block& block) const;

    Place waitForPlaceBefore(std::int64_t index);
    void setPlaceAfter(std::int64_t index, Place place);
    void waitForBlocksBefore(std::int64_t index);
    // Returns the bytes of text done so far.
    std::uint64_t blockDone(std::int64_t index, std::uint64_t bytes);
    void fail(std::int64_t index, std::exception_ptr error);

    const platform::SourceFile& m_source;
    const std::size_t m_blockSize;
    const BlockLists::Destination& m_lists;
    const std::int64_t m_linesPerList;
    ProgressSink& m_progress;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // The place after block m_placeIndex, waiting for the next block to take it.
    Place m_place;
    std::int64_t m_placeIndex = -1;
    std::int64_t m_doneThrough = -1;
    std::uint64_t m_bytesDone = 0;
    std::int64_t m_failedAt;
    std::exception_ptr m_error;
    // Touched by the caller's thread alone.
    std::uint64_t m_bytesReported = 0;
};

} // namespace corvella
