#include "splitter/BlockLists.h"

#include "splitter/ListFileName.h"

#include <exception>
#include <utility>

namespace corvella {

BlockLists::BlockLists(const Destination& destination, Buffer& buffer, SharedList first, std::uint64_t firstBytes,
                       SharedList last, std::function<void()> waitForBlocksBefore)
    : m_destination(destination), m_buffer(buffer), m_last(std::move(last)),
      m_waitForBlocksBefore(std::move(waitForBlocksBefore)), m_list(std::move(first)), m_listBytes(firstBytes)
{
    m_buffer.clear();
}

void BlockLists::endList(std::int32_t listNumber, std::int64_t lines)
{
    if (m_buffer.endList(listNumber, lines))
        handOver(listNumber);
}

void BlockLists::handOver(std::int32_t listNumber)
{
    m_buffer.endPieces(listNumber);
    write();
}

void BlockLists::finish(std::int32_t listNumber)
{
    handOver(listNumber);
    nameEndedLists();
}

void BlockLists::finishEnded()
{
    write();
    nameEndedLists();
}

void BlockLists::write()
{
    try {
        m_buffer.forEachPiece([this](const ListBuffer::Piece& piece, const char* data, std::size_t size) {
            fileOf(piece.listNumber).writeAt(m_listBytes, data, size);
            m_listBytes += size;
            if (piece.endsList) {
                m_ended.push_back({piece.listNumber, piece.lines, std::move(m_list.file)});
                if (m_ended.size() >= kMostUnnamed)
                    nameEndedLists();
            }
        });
    } catch (...) {
        // The lists ended before the one that failed are complete and go out first; an error in naming them came
        // first and goes on instead.
        m_buffer.clear();
        const std::exception_ptr error = std::current_exception();
        nameEndedLists();
        std::rethrow_exception(error);
    }
    m_buffer.clear();
}

platform::ListFileWriter& BlockLists::fileOf(std::int32_t listNumber)
{
    if (!m_list.file || m_list.number != listNumber) {
        m_list = listNumber == m_last.number && m_last.file
                     ? m_last
                     : SharedList{listNumber,
                                  std::make_shared<platform::ListFileWriter>(
                                      m_destination.folder,
                                      listFilePath(m_destination.destination, m_destination.prefix, listNumber))};
        m_listBytes = 0;
    }
    return *m_list.file;
}

// Lists ended here wait, open, for the blocks before to name theirs; a few dozen at most, so that the files a process
// may hold open do not run out with short lists.
void BlockLists::nameEndedLists()
{
    if (m_ended.empty())
        return;
    if (!m_blocksBeforeNamed) {
        m_waitForBlocksBefore();
        m_blocksBeforeNamed = true;
    }
    // Taken out first: after an error the lists not named yet are dropped, never named later.
    std::vector<EndedList> ended = std::move(m_ended);
    m_ended.clear();
    for (EndedList& list : ended) {
        m_destination.kept.commit(*list.file);
        list.file.reset();
        m_destination.written.add(list.number, list.lines);
    }
}

} // namespace corvella
