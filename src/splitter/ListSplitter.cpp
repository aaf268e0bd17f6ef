#include "ListSplitter.h"

#include "ByteScan.h"
#include "ListFileName.h"
#include "SourceFile.h"
#include "SplitErrors.h"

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
            if (!splitBlock(m_block.data(), size))
                break;
            if (!progress.advance(size))
                throw OperationCancelled();
        }
        // The last line counts even without a line end.
        if (!m_atLineStart) {
            m_output[m_outputSize++] = kCarriageReturn;
            m_output[m_outputSize++] = kLineFeed;
            endLine();
        }
        if (m_list)
            commitList();
    } catch (...) {
        m_list.reset();
        m_outputSize = 0;
        throw;
    }
}

// Returns false where a byte 26 begins a line: the rest of the file is not read.
bool ListSplitter::splitBlock(const char* data, std::size_t size)
{
    if (m_atLineStart) {
        if (data[0] == kEndOfText)
            return false;
        beginLine();
    }
    std::size_t copied = 0;
    for (std::size_t step = 0; step < size; step += kStep) {
        const std::size_t stepEnd = std::min(step + kStep, size);
        std::uint64_t marks = bytescan::Mask64(data + step, kLineFeed, kCarriageReturn);
        if (stepEnd - step < kStep)
            marks &= (std::uint64_t{1} << (stepEnd - step)) - 1;
        reserveOutput();
        while (marks) {
            const std::size_t at = step + static_cast<std::size_t>(std::countr_zero(marks));
            marks &= marks - 1;
            copyToOutput(data + copied, data + at);
            copied = at + 1;
            // A CR is either part of a CR LF line end or dropped: it is never copied.
            if (data[at] == kCarriageReturn)
                continue;
            m_output[m_outputSize++] = kCarriageReturn;
            m_output[m_outputSize++] = kLineFeed;
            endLine();
            m_atLineStart = true;
            if (at + 1 < size) {
                if (data[at + 1] == kEndOfText)
                    return false;
                beginLine();
            }
        }
        copyToOutput(data + copied, data + stepEnd);
        copied = stepEnd;
    }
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

void ListSplitter::endLine()
{
    if (--m_linesLeftInList == 0) {
        commitList();
        m_linesLeftInList = m_linesPerList;
    }
}

void ListSplitter::startList()
{
    if (m_listNumber == std::numeric_limits<std::int32_t>::max())
        throw SplitRefusedError("The split stops: list file number " + std::to_string(m_listNumber) +
                                " is the last there can be.");
    ++m_listNumber;
    m_list.emplace(ListFilePath(m_settings.destination, m_settings.prefix, m_listNumber));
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
}

void ListSplitter::reserveOutput()
{
    if (m_outputSize + kOutputPerStep <= m_output.size())
        return;
    m_list->write(m_output.data(), m_outputSize);
    m_outputSize = 0;
}

void ListSplitter::copyToOutput(const char* from, const char* to)
{
    std::memcpy(m_output.data() + m_outputSize, from, kStep);
    m_outputSize += static_cast<std::size_t>(to - from);
}

} // namespace corvella
