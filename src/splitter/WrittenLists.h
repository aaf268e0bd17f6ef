#pragma once

#include <cstdint>

namespace corvella {

// What a split has written so far: the list files complete under their final names, numbered firstNumber to
// lastNumber, and the lines they hold. A list takes its name only after every list before it, so after a cancel or an
// error these are exactly the lists left on disk.
struct WrittenLists
{
    std::int32_t count = 0;
    std::int32_t firstNumber = 0;
    std::int32_t lastNumber = 0;
    std::int64_t lines = 0;

    // List file `number`, of `listLines` lines, has just taken its final name.
    void add(std::int32_t number, std::int64_t listLines)
    {
        if (count++ == 0)
            firstNumber = number;
        lastNumber = number;
        lines += listLines;
    }
};

} // namespace corvella
