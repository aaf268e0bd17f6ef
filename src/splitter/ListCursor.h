#pragma once

#include "splitter/ProgressSink.h"

#include <cstddef>
#include <cstdint>

namespace corvella {

// Where a split stands in its numbered lists: the last list begun, whether it is still open, and the lines it still
// takes. It turns source text into list bytes (every LF becomes CR LF, every CR is dropped) and ends each list when
// its lines run out. The bytes go into the buffer of a `Lists`, which writes them out: it offers
//   Buffer& buffer()             with `bytes` (kCapacity and some slack) and `size`,
//   void endList(number, lines)  the list, of that many lines, ends at the buffer's size,
//   void handOver(number)        the buffer is full; its bytes past the last ended list belong to list `number`.
class ListCursor
{
public:
    // The first list begun gets the number after `numberBefore`. `progress`, when given, is asked after each list
    // whether to go on.
    ListCursor(std::int64_t linesPerList, std::int32_t numberBefore, ProgressSink* progress);

    // Goes on from a place found elsewhere: list `listNumber`, open with `linesLeft` lines to take, or ended.
    void resume(std::int32_t listNumber, bool listOpen, std::int64_t linesLeft);

    // The last list begun.
    std::int32_t listNumber() const { return m_listNumber; }

    // Converts text that follows on what went before, opening a list first where none is. Raises DivByZeroError for
    // a count of 0, SplitRefusedError past the last list number there can be, OperationCancelled when the progress
    // asks to stop.
    template <class Lists> void convert(Lists& lists, const char* data, std::size_t size);

    // The text has ended, `insideLine` when bytes follow its last line end: they make one more line. Ends the open
    // list.
    template <class Lists> void endText(Lists& lists, bool insideLine);

private:
    // A line begins: opens the next list.
    void startList();
    // Ends the open list here.
    template <class Lists> void endList(Lists& lists);
    template <bool kPlain, class Lists> void convertBlock(Lists& lists, const char* data, std::size_t size);

    const std::int64_t m_linesPerList;
    ProgressSink* const m_progress;
    std::int32_t m_listNumber;
    bool m_listOpen = false;
    std::int64_t m_linesLeftInList;
};

} // namespace corvella
