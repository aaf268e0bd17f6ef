#include "splitter/ListSink.h"

#include "splitter/ListFileName.h"

#include <utility>

namespace corvella {

ListSink::ListSink(const Destination& destination) : m_destination(destination), m_inTurn(true) {}

ListSink::ListSink(const Destination& destination, SharedList first, std::uint64_t firstBytes, SharedList last,
                   AwaitTurn awaitTurn)
    : m_destination(destination), m_last(std::move(last)), m_awaitTurn(std::move(awaitTurn)), m_inTurn(false),
      m_list(std::move(first)), m_listBytes(firstBytes)
{
}

SharedList ListSink::open(const Destination& destination, std::int32_t number)
{
    return {number, std::make_shared<platform::ListFileWriter>(
                        destination.folder, listFilePath(destination.destination, destination.prefix, number))};
}

void ListSink::write(const ListBuffer& buffer)
{
    buffer.forEachPiece([this](const ListBuffer::Piece& piece, const char* data, std::size_t size) {
        if (m_turnLost)
            return;
        fileOf(piece.listNumber).writeAt(m_listBytes, data, size);
        m_listBytes += size;
        if (piece.endsList) {
            m_ended.push_back({piece.listNumber, piece.lines, std::move(m_list.file)});
            if (m_inTurn || m_ended.size() >= m_destination.mostUnnamed)
                nameEnded();
        }
    });
}

platform::ListFileWriter& ListSink::fileOf(std::int32_t listNumber)
{
    if (!m_list.file || m_list.number != listNumber) {
        m_list = listNumber == m_last.number && m_last.file ? m_last : open(m_destination, listNumber);
        m_listBytes = 0;
    }
    return *m_list.file;
}

// Lists ended before their turn wait, open, for it; no more than mostUnnamed, so that the files a process may hold
// open do not run out with short lists.
void ListSink::nameEnded()
{
    if (m_ended.empty())
        return;
    if (!m_inTurn) {
        m_inTurn = m_awaitTurn();
        if (!m_inTurn) {
            m_turnLost = true;
            m_ended.clear();
            return;
        }
    }
    // After an error the lists not named yet are dropped, never named later.
    try {
        for (EndedList& list : m_ended) {
            m_destination.kept.commit(*list.file);
            list.file.reset();
            m_destination.written.add(list.number, list.lines);
        }
    } catch (...) {
        m_ended.clear();
        throw;
    }
    m_ended.clear();
}

} // namespace corvella
