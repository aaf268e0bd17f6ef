#include "splitter/ListSplitter.h"

#include "platform/SourceFile.h"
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
constexpr std::size_t kOutputCapacity = 1024 * 1024;
// One step writes at most its 64 bytes, a CR LF for each of them, and one move's overrun.
constexpr std::size_t kOutputPerStep = 4 * kStep;

// Most lists hold neither CR nor byte 26; their blocks take a shorter path.
bool isPlainBlock(const char* data, std::size_t size)
{
    return !std::memchr(data, kCarriageReturn, size) && !std::memchr(data, kEndOfText, size);
}

} // namespace

ListSplitter::ListSplitter(SplitSettings settings, std::size_t blockSize)
    : m_settings(std::move(settings)), m_linesPerList(std::llabs(static_cast<std::int64_t>(m_settings.count))),
      m_blockSize(blockSize), m_block(blockSize + kStep), m_output(kOutputCapacity + kOutputPerStep),
      m_listNumber(m_settings.numberBefore)
{
}

void ListSplitter::splitFile(const std::string& path, ProgressSink& progress)
{
    platform::SourceFile file(path);
    m_progress = &progress;
    m_atLineStart = true;
    m_linesLeftInList = m_linesPerList;
    try {
        while (const std::size_t size = file.read(m_block.data(), m_blockSize)) {
            const bool more = isPlainBlock(m_block.data(), size) ? splitBlock<true>(m_block.data(), size)
                                                                 : splitBlock<false>(m_block.data(), size);
            if (!more)
                break;
            if (!progress.advance(size))
                throw OperationCancelled();
        }
        // The last line counts even without a line end.
        if (!m_atLineStart) {
            m_output[m_outputSize++] = kCarriageReturn;
            m_output[m_outputSize++] = kLineFeed;
            if (--m_linesLeftInList == 0)
                commitList();
        }
        if (m_list)
            commitList();
    } catch (...) {
        m_list.reset();
        m_outputSize = 0;
        throw;
    }
}

// Returns false where a byte 26 begins a line: the rest of the file is not read. The output position and the
// line countdown live in locals here: the compiler must otherwise assume that every byte stored into the output
// may change them.
template <bool kPlain> bool ListSplitter::splitBlock(const char* data, std::size_t size)
{
    if (m_atLineStart) {
        if (data[0] == kEndOfText)
            return false;
        beginLine();
    }
    char* const output = m_output.data();
    char* out = output + m_outputSize;
    std::int64_t linesLeft = m_linesLeftInList;
    const auto keepState = [&] {
        m_outputSize = static_cast<std::size_t>(out - output);
        m_linesLeftInList = linesLeft;
    };

    std::size_t copied = 0;
    bool endOfText = false;
    for (std::size_t step = 0; step < size; step += kStep) {
        const std::size_t stepEnd = std::min(step + kStep, size);
        std::uint64_t marks = kPlain ? bytescan::mask64<kLineFeed>(data + step)
                                     : bytescan::mask64<kLineFeed, kCarriageReturn>(data + step);
        if (stepEnd - step < kStep)
            marks &= (std::uint64_t{1} << (stepEnd - step)) - 1;
        if (out > output + kOutputCapacity) {
            keepState();
            m_list->write(output, m_outputSize);
            out = output;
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
            const bool lineBeginsHere = at + 1 < size;
            if (--linesLeft == 0) {
                keepState();
                commitList();
                out = output;
                linesLeft = m_linesPerList;
                endOfText = lineBeginsHere && data[at + 1] == kEndOfText;
                if (lineBeginsHere && !endOfText)
                    startList();
            } else if (!kPlain) {
                endOfText = lineBeginsHere && data[at + 1] == kEndOfText;
            }
            if (endOfText)
                break;
        }
        if (endOfText) {
            keepState();
            m_atLineStart = true;
            return false;
        }
        std::memcpy(out, data + copied, kStep);
        out += stepEnd - copied;
        copied = stepEnd;
    }
    keepState();
    m_atLineStart = data[size - 1] == kLineFeed;
    return true;
}

void ListSplitter::beginLine()
{
    m_atLineStart = false;
    if (m_linesPerList == 0)
        throw DivByZeroError();
    if (!m_list)
        startList();
}

void ListSplitter::startList()
{
    if (m_listNumber == std::numeric_limits<std::int32_t>::max())
        throw SplitRefusedError("The split stops: list file number " + std::to_string(m_listNumber) +
                                " is the last there can be.");
    ++m_listNumber;
    m_list.emplace(listFilePath(m_settings.destination, m_settings.prefix, m_listNumber));
}

void ListSplitter::commitList()
{
    m_list->write(m_output.data(), m_outputSize);
    m_outputSize = 0;
    m_list->commit();
    m_list.reset();
    // With small counts one block makes thousands of list files; the user's Cancel must not wait for all of them.
    if (!m_progress->advance(0))
        throw OperationCancelled();
    m_linesLeftInList = m_linesPerList;
}

} // namespace corvella
