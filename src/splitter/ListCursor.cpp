#include "splitter/ListCursor.h"

#include "splitter/ByteScan.h"
#include "splitter/ListWriterThread.h"
#include "splitter/ListsHere.h"
#include "splitter/SourceLines.h"
#include "splitter/SplitErrors.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace corvella {

using namespace sourcelines;

ListCursor::ListCursor(std::int64_t linesPerList, ListPosition position, ProgressSink* progress)
    : m_linesPerList(linesPerList), m_progress(progress), m_position(position)
{
    if (!m_position.listOpen)
        m_position.linesLeft = linesPerList;
}

void ListCursor::startList()
{
    // A count of 0 fails at the first line to split, as the division by it does.
    if (m_linesPerList == 0)
        throw DivByZeroError();
    if (m_position.listNumber == std::numeric_limits<std::int32_t>::max())
        throw SplitRefusedError(SplitRefusedError::Refusal::LastListNumber,
                                "The split stops: list file number " + std::to_string(m_position.listNumber) +
                                    " is the last there can be.",
                                {}, {}, m_position.listNumber);
    ++m_position.listNumber;
    m_position.listOpen = true;
}

template <class Lists> void ListCursor::endList(Lists& lists)
{
    lists.endList(listNumber(), m_linesPerList - m_position.linesLeft);
    m_position.listOpen = false;
    m_position.linesLeft = m_linesPerList;
    // With small counts one block makes thousands of list files; the user's Cancel must not wait for all of them.
    if (m_progress && !m_progress->advance(0))
        throw OperationCancelled();
}

template <class Lists> void ListCursor::endText(Lists& lists, bool insideLine)
{
    if (insideLine) {
        ListBuffer& buffer = lists.buffer();
        buffer.bytes[buffer.size++] = kCarriageReturn;
        buffer.bytes[buffer.size++] = kLineFeed;
        --m_position.linesLeft;
    }
    if (m_position.listOpen)
        endList(lists);
}

template <class Lists> void ListCursor::convert(Lists& lists, const char* data, std::size_t size)
{
    if (size == 0)
        return;
    // Lists close only at line ends: with none open, a line begins here.
    if (!m_position.listOpen)
        startList();
    // Most lists hold no CR; their blocks take a shorter path.
    if (std::memchr(data, kCarriageReturn, size))
        convertBlock<false>(lists, data, size);
    else
        convertBlock<true>(lists, data, size);
}

namespace {

// The scan looks at 64 source bytes at a time and copies pieces of up to 64 bytes with fixed-size moves, so both
// buffers carry room for moves that run past the bytes that count.
constexpr std::size_t kStep = 64;
static_assert(kStep <= SourceReader::kReadAhead);
static_assert(4 * kStep <= ListBuffer::kSlack);

} // namespace

// The output position and the line countdown live in locals here: the compiler must otherwise assume that every
// byte stored into the output may change them.
template <bool kPlain, class Lists> void ListCursor::convertBlock(Lists& lists, const char* data, std::size_t size)
{
    char* output = lists.buffer().bytes.data();
    char* out = output + lists.buffer().size;
    std::int64_t linesLeft = m_position.linesLeft;
    const auto keepState = [&] {
        lists.buffer().size = static_cast<std::size_t>(out - output);
        m_position.linesLeft = linesLeft;
    };
    // After a hand-over or the end of a list the scan goes on in another buffer, or another part of this one.
    const auto takeState = [&] {
        output = lists.buffer().bytes.data();
        out = output + lists.buffer().size;
    };

    std::size_t copied = 0;
    for (std::size_t step = 0; step < size; step += kStep) {
        const std::size_t stepEnd = std::min(step + kStep, size);
        std::uint64_t marks = kPlain ? bytescan::mask64<kLineFeed>(data + step)
                                     : bytescan::mask64<kLineFeed, kCarriageReturn>(data + step);
        if (stepEnd - step < kStep)
            marks &= (std::uint64_t{1} << (stepEnd - step)) - 1;
        if (out > output + Lists::kCapacity) {
            keepState();
            lists.handOver(listNumber());
            takeState();
        }
        while (marks) {
            const std::size_t at = step + static_cast<std::size_t>(std::countr_zero(marks));
            marks &= marks - 1;
            std::memcpy(out, data + copied, kStep);
            out += at - copied;
            copied = at + 1;
            // A CR is either part of a CR LF line end or dropped: it is never copied.
            if (!kPlain && data[at] == kCarriageReturn)
                continue;
            out[0] = kCarriageReturn;
            out[1] = kLineFeed;
            out += 2;
            if (--linesLeft == 0) {
                keepState();
                endList(lists);
                takeState();
                linesLeft = m_linesPerList;
                // The text may end right here; a line that begins in a later block opens its list there.
                if (at + 1 < size)
                    startList();
            }
        }
        std::memcpy(out, data + copied, kStep);
        out += stepEnd - copied;
        copied = stepEnd;
    }
    keepState();
}

template void ListCursor::convert(ListWriterThread&, const char*, std::size_t);
template void ListCursor::endText(ListWriterThread&, bool);
template void ListCursor::convert(ListsHere&, const char*, std::size_t);
template void ListCursor::endText(ListsHere&, bool);

} // namespace corvella
