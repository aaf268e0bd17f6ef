#pragma once

#include <cstdint>

namespace corvella {

// Where a split stands in its numbered lists, as one stream of text left it or as counting a block finds it ahead of
// the conversion (TwoStreamSplit).
struct ListPosition
{
    // The list open, or the last one ended. Counted ahead, it may run past the last list number there can be, which
    // the conversion refuses.
    std::int64_t listNumber = 0;
    bool listOpen = false;
    // The lines the open list still takes.
    std::int64_t linesLeft = 0;
};

} // namespace corvella
