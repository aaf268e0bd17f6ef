#pragma once

#include "platform/system/ListFileWriter.h"
#include "platform/system/SourceFile.h"
#include "splitter/BlockTurns.h"
#include "splitter/ListPosition.h"
#include "splitter/ListSink.h"
#include "splitter/ProgressSink.h"
#include "splitter/SourceLines.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvella {

// Splits one source file that can be read at any place on two threads taking turns over its blocks (BlockTurns): each
// thread reads, converts and writes its blocks' lists itself, as a block's bytes moving to the other processor's
// cache would cost more than converting them. All the threads share is, block by block, where the lists stand at its
// end, found by counting its lines before converting it, and the order in which list files are named: a list file
// takes its name only after every list before it, so the lists that exist after an error or a cancel are always the
// first ones.
class TwoStreamSplit
{
public:
    TwoStreamSplit(const platform::SourceFile& source, std::size_t blockSize, const ListSink::Destination& lists,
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
        char lastByte = '\n';
        ListPosition lists;
        // The open list's bytes so far, and its file.
        std::uint64_t listBytes = 0;
        SharedList list;
    };

    struct Block;

    bool splitBlock(std::int64_t index, Block& block, bool onCallersThread);
    Place placeAfter(const Place& before, const SourceBlock& block) const;

    // The stages blocks pass in turn: finding where the lists stand after them, and naming their list files.
    enum Stage { kPlace, kNaming };

    const platform::SourceFile& m_source;
    const std::size_t m_blockSize;
    const ListSink::Destination& m_lists;
    const std::int64_t m_linesPerList;
    BlockTurns m_turns;
    // Where the lists stand after the last block to pass kPlace: the block in its turn there takes it.
    Place m_place;
};

} // namespace corvella
