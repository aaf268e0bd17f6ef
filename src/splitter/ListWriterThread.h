#pragma once

#include "platform/system/ListFileWriter.h"
#include "splitter/KeptSources.h"
#include "splitter/ListBuffer.h"
#include "splitter/WrittenLists.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvella {

// Writes the list files of one source on a thread of its own, so that the kernel's copy of one buffer into the list
// files overlaps with filling the next; on two cores the split then takes about the longer of the two, not their
// sum. A few fixed buffers go back and forth, so memory stays the same whatever the count or the line length. When
// fewer than two processors are free for the work, a second thread would only wait for the caller's core: the
// buffers are then written on the caller's thread as they are handed over.
class ListWriterThread
{
public:
    using Buffer = ListBuffer;
    static constexpr std::size_t kCapacity = ListBuffer::kCapacity;

    // The lists are named from `destination` and `prefix`; a list file never replaces one of `kept`, which must
    // not change while the thread runs. Each list that takes its name is added to `written`, which the caller reads
    // once finish() has returned or thrown. Without `ownThread` they are written on the caller's.
    ListWriterThread(const std::string& destination, const std::string& prefix, const KeptSources& kept,
                     WrittenLists& written, bool ownThread);
    ~ListWriterThread();
    ListWriterThread(const ListWriterThread&) = delete;
    ListWriterThread& operator=(const ListWriterThread&) = delete;

    // The buffer the caller fills.
    Buffer& buffer() { return *m_filling; }

    // List `listNumber`, of `lines` lines, ends at the buffer's size.
    void endList(std::int32_t listNumber, std::int64_t lines);

    // Hands the buffer over, its bytes past the last piece as part of list `listNumber`, and takes a free one.
    // Raises the first error of the writes (CreateFileError, WriteError, SplitRefusedError).
    void handOver(std::int32_t listNumber);

    // Writes every list ended so far, drops a list not ended, and ends the thread. Raises the first error of the
    // writes.
    void finish();

private:
    void run();
    void write(const Buffer& buffer);
    void writeHere(Buffer& buffer) noexcept;
    void stop() noexcept;

    const std::string& m_destination;
    const std::string& m_prefix;
    const KeptSources& m_kept;
    WrittenLists& m_written;
    const platform::ListFolder m_folder;
    // Three buffers: one filled, one written, one to spare for the moments either side runs late.
    std::array<Buffer, 3> m_buffers;
    Buffer* m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Buffer*> m_full;
    std::vector<Buffer*> m_free;
    bool m_finishing = false;
    // Written on the caller's thread: whether the last buffer has been.
    bool m_stopped = false;
    std::exception_ptr m_error;
    // The list being written, touched by the thread alone.
    std::optional<platform::ListFileWriter> m_list;
    std::uint64_t m_listBytes = 0;
    std::thread m_thread;
};

} // namespace corvella
