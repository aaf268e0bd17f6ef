#include "splitter/SourceLines.h"

#include "splitter/SplitErrors.h"

#include <cstring>

namespace corvella {

using namespace sourcelines;

SourceReader::SourceReader(const std::string& path, ProgressSink& progress, std::size_t blockSize)
    : m_file(path), m_progress(progress), m_blockSize(blockSize), m_block(blockSize + kReadAhead)
{
}

std::string_view SourceReader::next()
{
    if (m_unreportedBytes > 0 && !m_progress.advance(m_unreportedBytes))
        throw OperationCancelled();
    m_unreportedBytes = 0;
    if (m_ended)
        return {};
    const std::size_t size = m_file.read(m_block.data(), m_blockSize);
    const std::size_t end = endOfTextIn(m_block.data(), size, m_lastByte);
    // A block cut short by a byte 26 is not reported: the rest of the file is never read.
    if (size == 0 || end < size)
        m_ended = true;
    else
        m_unreportedBytes = size;
    if (end > 0)
        m_lastByte = m_block[end - 1];
    return {m_block.data(), end};
}

} // namespace corvella

std::size_t corvella::sourcelines::endOfTextIn(const char* data, std::size_t size, char lastByteBefore)
{
    const char* end = data + size;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, kEndOfText, end - at))); ++at) {
        if ((at == data ? lastByteBefore : at[-1]) == kLineFeed)
            return at - data;
    }
    return size;
}
