#pragma once

#include "splitter/ListPosition.h"
#include "splitter/ProgressSink.h"

#include <cstddef>
#include <cstdint>

namespace corvella {

// Where a split stands in its numbered lists (ListPosition), as it turns source text into list bytes (every LF becomes
// CR LF, every CR is dropped) and ends each list when its lines run out. The bytes go into the buffer of a `Lists`
// (ListWriterThread, ListsHere), which writes them out: it offers
//   ListBuffer& buffer()         with `bytes` (kCapacity and some slack) and `size`,
//   void endList(number, lines)  the list, of that many lines, ends at the buffer's size,
//   void handOver(number)        the buffer is full; its bytes past the last ended list belong to list `number`,
//   void finish()                the lists ended so far are written and named; the bytes of a list not ended dropped.
class ListCursor
{
public:
    // Goes on from `position`: a list begun after it gets the number after its list. `progress`, when given, is asked
    // after each list whether to go on.
    ListCursor(std::int64_t linesPerList, ListPosition position, ProgressSink* progress);

    // The last list begun.
    std::int32_t listNumber() const { return static_cast<std::int32_t>(m_position.listNumber); }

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
    // Between lists, linesLeft is a whole list's.
    ListPosition m_position;
};

// Runs `convert`, which fills `lists`, and then finishes `lists`. The lists ended before an error still go out, and
// the error goes on after them; an error in writing them came first and goes on instead.
template <class Lists, class Convert> void convertAndFinish(Lists& lists, Convert&& convert)
{
    try {
        convert();
    } catch (...) {
        lists.finish();
        throw;
    }
    lists.finish();
}

} // namespace corvella
