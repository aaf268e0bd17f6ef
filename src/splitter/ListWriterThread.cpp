/*
 * Decouples filling list buffers from writing them: the caller fills m_filling and hands it over,
 * and a worker thread takes full buffers in order, writes them into the sink, clears them and
 * returns them to the free list. The deque, the free list, m_finishing and m_error are shared
 * under one mutex, with one condition variable waking both sides. A write error is stored and
 * raised on the caller's next handOver or finish.
 */
#include "splitter/ListWriterThread.h"

namespace corvella {

ListWriterThread::ListWriterThread(ListSink& sink) : m_sink(sink), m_filling(&m_buffers[0])
{
    for (ListBuffer& buffer : m_buffers)
        buffer.allocate();
    // Buffer 0 is already being filled, so only the other two start free; the free list is taken
    // from its back.
    m_free = {&m_buffers[1], &m_buffers[2]};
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
    m_filling->endPieces(listNumber);
    std::unique_lock lock(m_mutex);
    if (!m_error) {
        m_full.push_back(m_filling);
        m_changed.notify_all();
        // An error also wakes this wait, since the writer thread has stopped and no buffer will
        // come back.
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
    // Runs only after join, so the sink is touched by one thread at a time.
    m_sink.nameEnded();
    if (m_error)
        std::rethrow_exception(m_error);
}

// Idempotent; what the buffer being filled holds past its last ended list is never written.
void ListWriterThread::stop() noexcept
{
    if (!m_thread.joinable())
        return;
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
        ListBuffer* buffer;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_full.empty() || m_finishing; });
            // Finishing does not cut the queue short: the loop keeps writing full buffers and
            // leaves only once none is left.
            if (m_full.empty())
                break;
            buffer = m_full.front();
            m_full.pop_front();
        }
        try {
            m_sink.write(*buffer);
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
}

} // namespace corvella
