#pragma once

#include "platform/system/ListFileWriter.h"
#include "splitter/KeptSources.h"
#include "splitter/ListBuffer.h"
#include "splitter/WrittenLists.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvella {

// A list file that more than one block of the source writes into, at its own places.
struct SharedList
{
    std::int32_t number = 0;
    std::shared_ptr<platform::ListFileWriter> file;
};

// Where the list files of one block of a source go, when blocks are split side by side (TwoStreamSplit): each part of
// a list is written at its place in the file, so the part of a list that goes on from the block before, or into the
// block after, may be written before or after the rest. A list file takes its name only once every block before has
// named its own: list files still appear one after the other, in order.
class BlockLists
{
public:
    using Buffer = ListBuffer;
    static constexpr std::size_t kCapacity = ListBuffer::kCapacity;

    // A struct of what BlockLists writes with, which outlives it.
    struct Destination
    {
        const platform::ListFolder& folder;
        const std::string& destination;
        const std::string& prefix;
        const KeptSources& kept;
        // Named lists are added in turn, whichever thread names them: blocks name theirs one after the other.
        WrittenLists& written;
    };

    // `first` is the list going on from the block before, with `firstBytes` of it written already (no list when its
    // file is null); `last` is the list going on into the block after, whose file the block after writes too.
    // `waitForBlocksBefore` returns once every block before has named its list files.
    BlockLists(const Destination& destination, Buffer& buffer, SharedList first, std::uint64_t firstBytes,
               SharedList last, std::function<void()> waitForBlocksBefore);

    Buffer& buffer() { return m_buffer; }
    void endList(std::int32_t listNumber, std::int64_t lines);
    void handOver(std::int32_t listNumber);

    // Writes the rest of the block, the bytes past its last list end as part of list `listNumber`, and names the lists
    // that ended in it.
    void finish(std::int32_t listNumber);

    // After an error: writes and names the lists ended so far; the bytes of a list not ended are dropped.
    void finishEnded();

private:
    // A complete list waiting for its name.
    struct EndedList
    {
        std::int32_t number;
        std::int64_t lines;
        std::shared_ptr<platform::ListFileWriter> file;
    };

    void write();
    platform::ListFileWriter& fileOf(std::int32_t listNumber);
    void nameEndedLists();

    static constexpr std::size_t kMostUnnamed = 64;

    const Destination& m_destination;
    Buffer& m_buffer;
    const SharedList m_last;
    const std::function<void()> m_waitForBlocksBefore;
    bool m_blocksBeforeNamed = false;
    // The list being written, and how many of its bytes are.
    SharedList m_list;
    std::uint64_t m_listBytes;
    std::vector<EndedList> m_ended;
};

} // namespace corvella
