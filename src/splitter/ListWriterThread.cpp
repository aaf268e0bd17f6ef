#include "splitter/ListWriterThread.h"

#include "splitter/ListFileName.h"

#include <span>

namespace corvella {

ListWriterThread::ListWriterThread(const std::string& destination, const std::string& prefix, const KeptSources& kept,
                                   WrittenLists& written, bool ownThread)
    : m_destination(destination), m_prefix(prefix), m_kept(kept), m_written(written), m_folder(destination),
      m_filling(&m_buffers[0])
{
    // Written on the caller's thread, the one buffer is filled again once written: the others are never used.
    for (Buffer& buffer : ownThread ? std::span(m_buffers) : std::span(m_buffers).first(1))
        buffer.allocate();
    m_free = {&m_buffers[1], &m_buffers[2]};
    if (ownThread)
        m_thread = std::thread([this] { run(); });
}

ListWriterThread::~ListWriterThread()
{
    stop();
}

void ListWriterThread::endList(std::int32_t listNumber, std::int64_t lines)
{
    if (m_filling->endList(listNumber, lines))
        handOver(listNumber);
}

void ListWriterThread::handOver(std::int32_t listNumber)
{
    Buffer& full = *m_filling;
    full.endPieces(listNumber);
    if (!m_thread.joinable()) {
        writeHere(full);
        if (m_error)
            std::rethrow_exception(m_error);
        return;
    }
    std::unique_lock lock(m_mutex);
    if (!m_error) {
        m_full.push_back(&full);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_free.empty() || m_error; });
    }
    if (m_error)
        std::rethrow_exception(m_error);
    m_filling = m_free.back();
    m_free.pop_back();
}

void ListWriterThread::finish()
{
    stop();
    if (m_error)
        std::rethrow_exception(m_error);
}

// Idempotent; what the buffer being filled holds past its last ended list is never written.
void ListWriterThread::stop() noexcept
{
    if (!m_thread.joinable()) {
        if (!m_stopped)
            writeHere(*m_filling);
        m_stopped = true;
        m_list.reset();
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (!m_error)
            m_full.push_back(m_filling);
        m_finishing = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ListWriterThread::run()
{
    for (;;) {
        Buffer* buffer;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_full.empty() || m_finishing; });
            if (m_full.empty())
                break;
            buffer = m_full.front();
            m_full.pop_front();
        }
        try {
            write(*buffer);
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_changed.notify_all();
            break;
        }
        buffer->clear();
        const std::lock_guard lock(m_mutex);
        m_free.push_back(buffer);
        m_changed.notify_all();
    }
    m_list.reset();
}

// Without a thread of its own the writer writes each buffer as it is handed over, and fills it again; after an error
// it writes nothing more.
void ListWriterThread::writeHere(Buffer& buffer) noexcept
{
    if (m_error)
        return;
    try {
        write(buffer);
    } catch (...) {
        m_error = std::current_exception();
    }
    buffer.clear();
}

void ListWriterThread::write(const Buffer& buffer)
{
    buffer.forEachPiece([this](const ListBuffer::Piece& piece, const char* data, std::size_t size) {
        if (!m_list) {
            m_list.emplace(m_folder, listFilePath(m_destination, m_prefix, piece.listNumber));
            m_listBytes = 0;
        }
        m_list->writeAt(m_listBytes, data, size);
        m_listBytes += size;
        if (piece.endsList) {
            m_kept.commit(*m_list);
            m_list.reset();
            m_written.add(piece.listNumber, piece.lines);
        }
    });
}

} // namespace corvella
