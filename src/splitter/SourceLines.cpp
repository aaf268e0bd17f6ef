/*
 * Reads source text under the byte-26 rule, either one block after another (SourceReader) or a
 * block at its index (SourceBlock). SourceReader reports a block's bytes to the progress sink only
 * on the following call to next(), and carries the last text byte across blocks so that a byte 26
 * at a block's start is judged by the block before. SourceBlock counts line feeds and carriage
 * returns as it reads; once the caller knows the last byte before the block, findTextEnd cuts the
 * text and recounts up to that cut.
 */
#include "splitter/SourceLines.h"

#include "platform/system/Processors.h"
#include "splitter/ByteScan.h"
#include "splitter/SplitErrors.h"

#include <cstring>
#include <optional>

namespace corvella {

using namespace sourcelines;

SourceReader::SourceReader(const std::string& path, ProgressSink& progress, std::size_t blockSize)
    : m_file(path), m_progress(progress), m_blockSize(blockSize)
{
}

std::string_view SourceReader::next()
{
    // The block returned last time is reported here, so the final block is reported by the call
    // that returns empty.
    if (m_unreportedBytes > 0 && !m_progress.advance(m_unreportedBytes))
        throw OperationCancelled();
    m_unreportedBytes = 0;
    if (m_ended)
        return {};
    // Taken at the first read: a file split or counted by blocks at their places (SourceBlock) never needs it.
    if (m_block.empty())
        m_block.resize(m_blockSize + kReadAhead);
    const std::size_t size = m_file.read(m_block.data(), m_blockSize);
    const std::size_t end = endOfTextIn(m_block.data(), size, m_lastByte);
    // A block cut short by a byte 26 is not reported: the rest of the file is never read.
    if (size == 0 || end < size)
        m_ended = true;
    else
        m_unreportedBytes = size;
    // An empty read keeps the byte before, so an empty file leaves LF and endedInsideLine() is
    // false.
    if (end > 0)
        m_lastByte = m_block[end - 1];
    return {m_block.data(), end};
}

SourceThreads SourceReader::threads() const
{
    const std::optional<std::uint64_t> size = m_file.regularFileSize();
    // A regular file of exactly blockSize bytes still gets one thread.
    if ((size && *size <= m_blockSize) || platform::Processors::instance().freeForWork() < 2)
        return SourceThreads::One;
    return size ? SourceThreads::SideBySide : SourceThreads::OneAfterTheOther;
}

SourceBlock::SourceBlock(std::size_t blockSize, bool countCarriageReturns)
    : m_blockSize(blockSize), m_countCarriageReturns(countCarriageReturns),
      m_bytes(blockSize + SourceReader::kReadAhead)
{
}

void SourceBlock::read(const platform::SourceFile& file, std::int64_t index)
{
    m_size = file.readAt(static_cast<std::uint64_t>(index) * m_blockSize, m_bytes.data(), m_blockSize);
    // One scan on reading, so that findTextEnd runs endOfTextIn only on blocks holding a byte 26.
    m_mayEndText = std::memchr(m_bytes.data(), kEndOfText, m_size) != nullptr;
    count(m_size);
}

void SourceBlock::findTextEnd(char lastByteBefore)
{
    m_textEnd = m_mayEndText ? endOfTextIn(m_bytes.data(), m_size, lastByteBefore) : m_size;
    // Recounts so that the counts leave out whatever follows the end of the text.
    if (m_textEnd < m_size)
        count(m_textEnd);
}

void SourceBlock::count(std::size_t size)
{
    m_lineFeeds = bytescan::count(m_bytes.data(), size, kLineFeed);
    m_carriageReturns = m_countCarriageReturns ? bytescan::count(m_bytes.data(), size, kCarriageReturn) : 0;
}

} // namespace corvella

std::size_t corvella::sourcelines::endOfTextIn(const char* data, std::size_t size, char lastByteBefore)
{
    const char* end = data + size;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, kEndOfText, end - at))); ++at) {
        // For instance, with an LF at offset 2 and a 26 at offset 3, the result is 3; a 26 after
        // any other byte is skipped, and the search goes on past it.
        if ((at == data ? lastByteBefore : at[-1]) == kLineFeed)
            return at - data;
    }
    return size;
}
