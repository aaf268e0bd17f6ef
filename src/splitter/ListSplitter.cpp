#include "splitter/ListSplitter.h"

#include "platform/system/Processors.h"
#include "splitter/ListCursor.h"
#include "splitter/ListWriterThread.h"
#include "splitter/TwoStreamSplit.h"

#include <cstdlib>

namespace corvella {

ListSplitter::ListSplitter(SplitSettings settings, std::size_t blockSize)
    : m_settings(std::move(settings)), m_linesPerList(std::llabs(static_cast<std::int64_t>(m_settings.count))),
      m_blockSize(blockSize), m_listNumber(m_settings.numberBefore)
{
}

void ListSplitter::splitFile(const std::string& path, ProgressSink& progress)
{
    SourceReader source(path, progress, m_blockSize);
    m_settings.kept.add(source.identity(), path);
    // In a file of one block a second thread has nothing to overlap; the processors are not even looked at.
    const std::optional<std::uint64_t> size = source.file().regularFileSize();
    const bool twoThreads = (!size || *size > m_blockSize) && platform::Processors::instance().freeForWork() >= 2;
    // Only a file is read at the places of its blocks. A count of 0 fails at the first line, as one stream finds it.
    if (!twoThreads || !size || m_linesPerList == 0) {
        splitOnOneStream(source, progress, twoThreads);
        return;
    }
    const platform::ListFolder folder(m_settings.destination);
    const BlockLists::Destination lists{folder, m_settings.destination, m_settings.prefix, m_settings.kept, m_written};
    m_listNumber = TwoStreamSplit(source.file(), m_blockSize, lists, m_linesPerList, progress).split(m_listNumber);
}

void ListSplitter::splitOnOneStream(SourceReader& source, ProgressSink& progress, bool ownWriterThread)
{
    ListCursor cursor(m_linesPerList, m_listNumber, &progress);
    ListWriterThread lists(m_settings.destination, m_settings.prefix, m_settings.kept, m_written, ownWriterThread);
    try {
        for (std::string_view text = source.next(); !text.empty(); text = source.next())
            cursor.convert(lists, text.data(), text.size());
        cursor.endText(lists, source.endedInsideLine());
    } catch (...) {
        // Lists ended before the error still go out; an error in writing them came first and goes on instead.
        lists.finish();
        throw;
    }
    lists.finish();
    m_listNumber = cursor.listNumber();
}

} // namespace corvella
