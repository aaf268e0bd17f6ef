#include "splitter/TwoStreamSplit.h"

#include "splitter/ByteScan.h"
#include "splitter/ListCursor.h"
#include "splitter/ListsHere.h"
#include "splitter/SourceLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace corvella {

using namespace sourcelines;

namespace {

// Where the n-th LF (from 1) of data[0, size) stands; it holds at least n of them. Whole pieces are counted, and only
// the piece holding it is looked through byte by byte.
std::size_t nthLineFeed(const char* data, std::size_t size, std::uint64_t n)
{
    constexpr std::size_t kPiece = 4096;
    std::size_t at = 0;
    for (;;) {
        const std::size_t piece = std::min(kPiece, size - at);
        const std::uint64_t inPiece = bytescan::count(data + at, piece, kLineFeed);
        if (inPiece >= n)
            break;
        n -= inPiece;
        at += piece;
    }
    for (;; ++at) {
        at = static_cast<std::size_t>(static_cast<const char*>(std::memchr(data + at, kLineFeed, size - at)) - data);
        if (--n == 0)
            return at;
    }
}

} // namespace

struct TwoStreamSplit::Block
{
    explicit Block(std::size_t blockSize) : source(blockSize, true) { output.allocate(); }

    SourceBlock source;
    ListBuffer output;
};

TwoStreamSplit::TwoStreamSplit(const platform::SourceFile& source, std::size_t blockSize,
                               const ListSink::Destination& lists, std::int64_t linesPerList, ProgressSink& progress)
    : m_source(source), m_blockSize(blockSize), m_lists(lists), m_linesPerList(linesPerList), m_turns(progress)
{
}

std::int32_t TwoStreamSplit::split(std::int32_t numberBefore)
{
    m_place.lists.listNumber = numberBefore;
    std::array<Block, 2> blocks{Block(m_blockSize), Block(m_blockSize)};
    m_turns.run([&](std::int64_t index, bool onCallersThread) {
        return splitBlock(index, blocks[index % 2], onCallersThread);
    });
    return static_cast<std::int32_t>(m_place.lists.listNumber);
}

// Reads and counts the block while the block before is still being counted, converts and writes it while the block
// after is, and names its lists once the blocks before have named theirs. False when the text ended in or before it.
bool TwoStreamSplit::splitBlock(std::int64_t index, Block& block, bool onCallersThread)
{
    SourceBlock& source = block.source;
    source.read(m_source, index);

    if (!m_turns.awaitTurn(kPlace, index))
        return false;
    const Place before = m_place;
    if (before.textEnded) {
        m_turns.passTurn(kPlace, index);
        if (m_turns.awaitTurn(kNaming, index))
            m_turns.passTurn(kNaming, index);
        return false;
    }
    source.findTextEnd(before.lastByte);
    const Place after = placeAfter(before, source);
    m_place = after;
    m_turns.passTurn(kPlace, index);

    BlockProgress blockProgress(m_turns, index, onCallersThread);
    ListCursor cursor(m_linesPerList, before.lists, &blockProgress);
    ListSink sink(m_lists, before.list, before.listBytes, after.list,
                  [this, index] { return m_turns.awaitTurn(kNaming, index); });
    ListsHere lists(sink, block.output);
    convertAndFinish(lists, [&] {
        cursor.convert(lists, source.data(), source.textEnd());
        // A list still open at the block's end goes on in the block after; its bytes here go out now.
        if (source.endsText())
            cursor.endText(lists, after.lastByte != kLineFeed);
        else
            lists.handOver(cursor.listNumber());
    });
    if (!m_turns.awaitTurn(kNaming, index))
        return false;
    m_turns.done(source.textEnd());
    m_turns.passTurn(kNaming, index);
    return !source.endsText();
}

// Where the lists stand after the block, from its counts alone, so that the next block can go on before this one is
// converted: the lists that end in it end at every |count|-th line, and only the last of those ends is looked for.
TwoStreamSplit::Place TwoStreamSplit::placeAfter(const Place& before, const SourceBlock& block) const
{
    Place after = before;
    const char* text = block.data();
    const std::size_t end = block.textEnd();
    if (end > 0) {
        after.lastByte = text[end - 1];
        std::int64_t number = before.lists.listOpen ? before.lists.listNumber : before.lists.listNumber + 1;
        std::int64_t linesLeft = before.lists.listOpen ? before.lists.linesLeft : m_linesPerList;
        bool sameList = before.lists.listOpen;
        std::size_t tail = 0;
        std::uint64_t tailLineFeeds = block.lineFeeds();
        std::uint64_t tailCarriageReturns = block.carriageReturns();
        const std::uint64_t lineFeeds = block.lineFeeds();
        if (lineFeeds >= static_cast<std::uint64_t>(linesLeft)) {
            const std::uint64_t perList = static_cast<std::uint64_t>(m_linesPerList);
            const std::uint64_t linesAfterLastEnd = (lineFeeds - linesLeft) % perList;
            const std::size_t lastEnd = nthLineFeed(text, end, lineFeeds - linesAfterLastEnd);
            number += static_cast<std::int64_t>((lineFeeds - linesLeft) / perList);
            sameList = false;
            after.list = {};
            tail = lastEnd + 1;
            if (tail == end) {
                after.lists.listNumber = number;
                after.lists.listOpen = false;
                after.listBytes = 0;
            } else {
                ++number;
                linesLeft = m_linesPerList - static_cast<std::int64_t>(linesAfterLastEnd);
                tailLineFeeds = linesAfterLastEnd;
                tailCarriageReturns =
                    block.carriageReturns() ? bytescan::count(text + tail, end - tail, kCarriageReturn) : 0;
            }
        } else {
            linesLeft -= static_cast<std::int64_t>(lineFeeds);
        }
        if (tail < end) {
            after.lists = {number, true, linesLeft};
            // Every LF becomes CR LF; every CR is dropped.
            after.listBytes = (sameList ? before.listBytes : 0) + (end - tail) - tailCarriageReturns + tailLineFeeds;
        }
    }
    // The block that ends the text ends its last list itself. A list past the last number there can be is refused by
    // this block's conversion: the blocks after have nothing left to do either.
    if (block.endsText() || after.lists.listNumber > std::numeric_limits<std::int32_t>::max()) {
        after.textEnded = true;
        after.lists.listOpen = false;
        after.list = {};
    } else if (after.lists.listOpen && !after.list.file) {
        after.list = ListSink::open(m_lists, static_cast<std::int32_t>(after.lists.listNumber));
    }
    return after;
}

} // namespace corvella
