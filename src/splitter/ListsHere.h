#pragma once

#include "splitter/ListBuffer.h"
#include "splitter/ListSink.h"

#include <cstddef>
#include <cstdint>

namespace corvella {

// The lists of a conversion (ListCursor) written on the converting thread: each buffer goes into the sink as it is
// handed over, and is then filled again. Where a second thread would only wait for the same core, and for each block
// of a file split side by side, whose bytes stay in the cache of the processor that read them.
class ListsHere
{
public:
    static constexpr std::size_t kCapacity = ListBuffer::kCapacity;

    // `buffer` is allocated, and outlives this.
    ListsHere(ListSink& sink, ListBuffer& buffer) : m_sink(sink), m_buffer(buffer) { m_buffer.clear(); }

    ListBuffer& buffer() { return m_buffer; }

    void endList(std::int32_t listNumber, std::int64_t lines)
    {
        if (m_buffer.endList(listNumber, lines))
            handOver(listNumber);
    }

    void handOver(std::int32_t listNumber)
    {
        m_buffer.endPieces(listNumber);
        write();
    }

    // Writes and names every list ended so far; the bytes of a list not ended are dropped.
    void finish()
    {
        write();
        m_sink.nameEnded();
    }

private:
    // The buffer is emptied even when the sink fails, so that finishing after the error writes none of it twice.
    void write()
    {
        try {
            m_sink.write(m_buffer);
        } catch (...) {
            m_buffer.clear();
            throw;
        }
        m_buffer.clear();
    }

    ListSink& m_sink;
    ListBuffer& m_buffer;
};

} // namespace corvella
