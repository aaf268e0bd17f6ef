#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvella {

// Converted list bytes on their way into list files, and where each list's part of them ends.
struct ListBuffer
{
    // The bytes from the end of the piece before (or the buffer's start) to `end` belong to list file `listNumber`,
    // which is complete at `end`, with `lines` lines, when `endsList`.
    struct Piece
    {
        std::int32_t listNumber;
        std::size_t end;
        bool endsList;
        std::int64_t lines;
    };

    // Bytes a buffer is handed over at; behind them it has room for a conversion step that runs past.
    static constexpr std::size_t kCapacity = 1024 * 1024;
    static constexpr std::size_t kSlack = 256;
    // Lists a buffer is handed over at, so that Cancel waits for no more than a few thousand small list files.
    static constexpr std::size_t kMostPieces = 1024;

    void allocate()
    {
        bytes.resize(kCapacity + kSlack);
        pieces.reserve(kMostPieces + 1);
    }

    // List `listNumber`, of `lines` lines, ends at the buffer's size. True when the buffer holds as many pieces as it
    // takes.
    bool endList(std::int32_t listNumber, std::int64_t lines)
    {
        pieces.push_back({listNumber, size, true, lines});
        return pieces.size() >= kMostPieces;
    }

    // The bytes past the last piece go to list `listNumber`, which goes on past them.
    void endPieces(std::int32_t listNumber)
    {
        if (size > (pieces.empty() ? 0 : pieces.back().end))
            pieces.push_back({listNumber, size, false, 0});
    }

    // Calls `write(piece, data, size)` for each piece in order.
    template <class Write> void forEachPiece(Write&& write) const
    {
        std::size_t from = 0;
        for (const Piece& piece : pieces) {
            write(piece, bytes.data() + from, piece.end - from);
            from = piece.end;
        }
    }

    void clear()
    {
        size = 0;
        pieces.clear();
    }

    std::vector<char> bytes;
    std::size_t size = 0;
    std::vector<Piece> pieces;
};

} // namespace corvella
