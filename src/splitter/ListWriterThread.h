#pragma once

#include "splitter/ListBuffer.h"
#include "splitter/ListSink.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace corvella {

// Writes the list files of one source on a thread of its own, so that the kernel's copy of one buffer into the list
// files overlaps with filling the next; on two cores the split then takes about the longer of the two, not their
// sum. A few fixed buffers go back and forth, so memory stays the same whatever the count or the line length.
class ListWriterThread
{
public:
    static constexpr std::size_t kCapacity = ListBuffer::kCapacity;

    // The buffers handed over go into `sink` on the thread; the caller touches the sink again only once finish() has
    // returned or thrown.
    explicit ListWriterThread(ListSink& sink);
    ~ListWriterThread();
    ListWriterThread(const ListWriterThread&) = delete;
    ListWriterThread& operator=(const ListWriterThread&) = delete;

    // The buffer the caller fills.
    ListBuffer& buffer() { return *m_filling; }

    // List `listNumber`, of `lines` lines, ends at the buffer's size.
    void endList(std::int32_t listNumber, std::int64_t lines);

    // Hands the buffer over, its bytes past the last piece as part of list `listNumber`, and takes a free one.
    // Raises the first error of the writes (CreateFileError, WriteError, SplitRefusedError).
    void handOver(std::int32_t listNumber);

    // Writes and names every list ended so far, drops a list not ended, and ends the thread. Raises the first error of
    // the writes.
    void finish();

private:
    void run();
    void stop() noexcept;

    ListSink& m_sink;
    // Three buffers: one filled, one written, one to spare for the moments either side runs late.
    std::array<ListBuffer, 3> m_buffers;
    ListBuffer* m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ListBuffer*> m_full;
    std::vector<ListBuffer*> m_free;
    bool m_finishing = false;
    std::exception_ptr m_error;
    std::thread m_thread;
};

} // namespace corvella
