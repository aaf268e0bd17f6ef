#include "splitter/ListSplitter.h"

#include "splitter/ListCursor.h"
#include "splitter/ListWriterThread.h"
#include "splitter/ListsHere.h"
#include "splitter/TwoStreamSplit.h"

#include "platform/system/Process.h"

#include <algorithm>
#include <cstdlib>

namespace corvella {

namespace {

// Complete lists a block of a file split side by side holds open until the blocks before have named theirs: what the
// process may open beside what else it holds (the standard streams, the sources, the folder, and in the window the
// toolkit's own files), shared by the two blocks under way, each of which also writes or shares up to three lists of
// its own; at least one, and no more than keeps both threads busy.
std::size_t mostUnnamedLists()
{
    constexpr std::size_t kKeptForTheRest = 32;
    constexpr std::size_t kBlocksUnderWay = 2;
    constexpr std::size_t kListsABlockWrites = 3;
    constexpr std::size_t kEnoughToKeepBusy = 64;
    const std::size_t limit = platform::openFileLimit();
    const std::size_t perBlock = limit > kKeptForTheRest ? (limit - kKeptForTheRest) / kBlocksUnderWay : 0;
    return std::clamp<std::size_t>(perBlock > kListsABlockWrites ? perBlock - kListsABlockWrites : 0, 1,
                                   kEnoughToKeepBusy);
}

} // namespace

ListSplitter::ListSplitter(SplitSettings settings, std::size_t blockSize)
    : m_settings(std::move(settings)), m_linesPerList(std::llabs(static_cast<std::int64_t>(m_settings.count))),
      m_blockSize(blockSize), m_mostUnnamed(mostUnnamedLists()), m_listNumber(m_settings.numberBefore)
{
}

void ListSplitter::splitFile(const std::string& path, ProgressSink& progress)
{
    SourceReader source(path, progress, m_blockSize);
    m_settings.kept.add(source.identity(), path);
    const SourceThreads threads = source.threads();
    const platform::ListFolder folder(m_settings.destination);
    const ListSink::Destination lists{folder,    m_settings.destination, m_settings.prefix, m_settings.kept,
                                      m_written, m_mostUnnamed};
    // A count of 0 fails at the first line, as one stream finds it.
    if (threads == SourceThreads::SideBySide && m_linesPerList != 0)
        m_listNumber = TwoStreamSplit(source.file(), m_blockSize, lists, m_linesPerList, progress).split(m_listNumber);
    else
        splitOnOneStream(source, progress, lists, threads != SourceThreads::One);
}

void ListSplitter::splitOnOneStream(SourceReader& source, ProgressSink& progress, const ListSink::Destination& lists,
                                    bool writerThread)
{
    ListCursor cursor(m_linesPerList, {.listNumber = m_listNumber}, &progress);
    const auto convert = [&](auto& filled) {
        convertAndFinish(filled, [&] {
            for (std::string_view text = source.next(); !text.empty(); text = source.next())
                cursor.convert(filled, text.data(), text.size());
            cursor.endText(filled, source.endedInsideLine());
        });
    };
    ListSink sink(lists);
    if (writerThread) {
        ListWriterThread thread(sink);
        convert(thread);
    } else {
        ListBuffer buffer;
        buffer.allocate();
        ListsHere here(sink, buffer);
        convert(here);
    }
    m_listNumber = cursor.listNumber();
}

} // namespace corvella
