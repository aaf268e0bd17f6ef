#include "splitter/CountLines.h"

#include "splitter/BlockTurns.h"
#include "splitter/ByteScan.h"

#include <array>

namespace corvella {

using namespace sourcelines;

namespace {

// Counts a file that can be read at any place on two threads taking turns over its blocks; only the sum, and the byte
// a block's text follows on, go in file order.
std::int64_t countSideBySide(const platform::SourceFile& file, ProgressSink& progress, std::size_t blockSize)
{
    struct Tally
    {
        std::int64_t lineFeeds = 0;
        char lastByte = kLineFeed;
        bool textEnded = false;
    } tally;
    constexpr int kSum = 0;
    std::array<SourceBlock, 2> blocks{SourceBlock(blockSize, false), SourceBlock(blockSize, false)};
    BlockTurns turns(progress);
    turns.run([&](std::int64_t index, bool) {
        SourceBlock& block = blocks[index % 2];
        block.read(file, index);
        if (!turns.awaitTurn(kSum, index))
            return false;
        if (!tally.textEnded) {
            block.findTextEnd(tally.lastByte);
            tally.lineFeeds += static_cast<std::int64_t>(block.lineFeeds());
            if (block.textEnd() > 0)
                tally.lastByte = block.data()[block.textEnd() - 1];
            tally.textEnded = block.endsText();
            turns.done(block.textEnd());
        }
        const bool more = !tally.textEnded;
        turns.passTurn(kSum, index);
        return more;
    });
    return tally.lineFeeds + (tally.lastByte != kLineFeed ? 1 : 0);
}

} // namespace

std::int64_t CountLinesInFile(const std::string& path, ProgressSink& progress, std::size_t blockSize)
{
    SourceReader source(path, progress, blockSize);
    // Counting has nothing to hand to a second thread while reading a pipe.
    if (source.threads() == SourceThreads::SideBySide)
        return countSideBySide(source.file(), progress, blockSize);
    std::int64_t lines = 0;
    for (std::string_view text = source.next(); !text.empty(); text = source.next())
        lines += static_cast<std::int64_t>(bytescan::count(text.data(), text.size(), kLineFeed));
    return lines + (source.endedInsideLine() ? 1 : 0);
}

std::int64_t CountLinesInFile(const std::string& path)
{
    NoProgress none;
    return CountLinesInFile(path, none);
}

} // namespace corvella
