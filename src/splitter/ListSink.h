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

// A list file that more than one block of the source writes into, each block at its own places.
struct SharedList
{
    std::int32_t number = 0;
    std::shared_ptr<platform::ListFileWriter> file;
};

// Where the converted bytes of a split go: it opens list files by number, writes each piece of a buffer at its place
// in its list, and gives each complete list its name strictly in list order. Either one sink takes the lists of a
// whole source, named as they end, or each block of a file split side by side (TwoStreamSplit) has a sink of its own,
// whose lists wait for the blocks before to name theirs.
class ListSink
{
public:
    // What the lists are written with, which outlives the sink.
    struct Destination
    {
        const platform::ListFolder& folder;
        const std::string& destination;
        const std::string& prefix;
        const KeptSources& kept;
        // Named lists are added in turn, whichever thread names them: sinks name theirs one after the other.
        WrittenLists& written;
        // How many complete lists a sink may hold while they wait for their names, each with its file open, before
        // it waits itself.
        std::size_t mostUnnamed;
    };

    // Returns once every list before the sink's has its name: true; false when they never will, as the work before
    // failed. The sink then names nothing more.
    using AwaitTurn = std::function<bool()>;

    // The sink of a whole source: its lists take their names as they end.
    explicit ListSink(const Destination& destination);

    // The sink of one block: `first` is the list going on from the block before, with `firstBytes` of it written
    // already (no list when its file is null); `last` is the list going on into the block after, whose file the block
    // after writes too.
    ListSink(const Destination& destination, SharedList first, std::uint64_t firstBytes, SharedList last,
             AwaitTurn awaitTurn);

    // The list file of number `number`, not made yet.
    static SharedList open(const Destination& destination, std::int32_t number);

    // Writes the buffer's pieces and names the lists that end in it, as far as their turn allows. Raises
    // CreateFileError, WriteError, SplitRefusedError.
    void write(const ListBuffer& buffer);

    // Names every list that has ended, once its turn comes. Raises what write() raises.
    void nameEnded();

private:
    // A complete list waiting for its name.
    struct EndedList
    {
        std::int32_t number;
        std::int64_t lines;
        std::shared_ptr<platform::ListFileWriter> file;
    };

    platform::ListFileWriter& fileOf(std::int32_t listNumber);

    const Destination& m_destination;
    const SharedList m_last;
    const AwaitTurn m_awaitTurn;
    bool m_inTurn;
    // The work before failed: what the sink holds is dropped, and nothing it is given is written.
    bool m_turnLost = false;
    // The list being written, and how many of its bytes are.
    SharedList m_list;
    std::uint64_t m_listBytes = 0;
    std::vector<EndedList> m_ended;
};

} // namespace corvella
