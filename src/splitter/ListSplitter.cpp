#include "splitter/ListSplitter.h"

#include "splitter/ByteScan.h"
#include "splitter/ListFileName.h"
#include "splitter/SplitErrors.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace corvella {

using namespace sourcelines;

namespace {

// The scan looks at 64 source bytes at a time and copies pieces of up to 64 bytes with fixed-size moves, so both
// buffers carry room for moves that run past the bytes that count.
constexpr std::size_t kStep = 64;
static_assert(kStep <= SourceReader::kReadAhead);
// One step writes at most its 64 bytes, a CR LF for each of them, and one move's overrun.
constexpr std::size_t kOutputPerStep = 4 * kStep;

} // namespace

ListSplitter::ListSplitter(SplitSettings settings, std::size_t blockSize)
    : m_settings(std::move(settings)), m_linesPerList(std::llabs(static_cast<std::int64_t>(m_settings.count))),
      m_blockSize(blockSize), m_listNumber(m_settings.numberBefore)
{
}

void ListSplitter::splitFile(const std::string& path, ProgressSink& progress)
{
    SourceReader source(path, progress, m_blockSize);
    m_settings.kept.add(source.identity(), path);
    m_progress = &progress;
    m_linesLeftInList = m_linesPerList;
    m_listOpen = false;
    ListWriterThread lists(m_settings.destination, m_settings.prefix, m_settings.kept, kOutputPerStep);
    try {
        for (std::string_view text = source.next(); !text.empty(); text = source.next()) {
            // Lists close only at line ends: with none open, a line begins here.
            if (!m_listOpen)
                startList();
            // Most lists hold no CR; their blocks take a shorter path.
            if (std::memchr(text.data(), kCarriageReturn, text.size()))
                splitBlock<false>(lists, text.data(), text.size());
            else
                splitBlock<true>(lists, text.data(), text.size());
        }
        if (source.endedInsideLine()) {
            ListWriterThread::Buffer& buffer = lists.buffer();
            buffer.bytes[buffer.size++] = kCarriageReturn;
            buffer.bytes[buffer.size++] = kLineFeed;
        }
        if (m_listOpen)
            endList(lists);
    } catch (...) {
        // Lists ended before the error still go out; an error in writing them came first and goes on instead.
        lists.finish();
        throw;
    }
    lists.finish();
}

// The output position and the line countdown live in locals here: the compiler must otherwise assume that every
// byte stored into the output may change them.
template <bool kPlain> void ListSplitter::splitBlock(ListWriterThread& lists, const char* data, std::size_t size)
{
    char* output = lists.buffer().bytes.data();
    char* out = output + lists.buffer().size;
    std::int64_t linesLeft = m_linesLeftInList;
    const auto keepState = [&] {
        lists.buffer().size = static_cast<std::size_t>(out - output);
        m_linesLeftInList = linesLeft;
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
        if (out > output + ListWriterThread::kCapacity) {
            keepState();
            lists.handOver(m_listNumber);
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

void ListSplitter::startList()
{
    // A count of 0 fails at the first line to split, as the division by it does.
    if (m_linesPerList == 0)
        throw DivByZeroError();
    if (m_listNumber == std::numeric_limits<std::int32_t>::max())
        throw SplitRefusedError("The split stops: list file number " + std::to_string(m_listNumber) +
                                " is the last there can be.");
    ++m_listNumber;
    m_listOpen = true;
}

void ListSplitter::endList(ListWriterThread& lists)
{
    lists.endList(m_listNumber);
    m_listOpen = false;
    m_linesLeftInList = m_linesPerList;
    // With small counts one block makes thousands of list files; the user's Cancel must not wait for all of them.
    if (!m_progress->advance(0))
        throw OperationCancelled();
}

} // namespace corvella
