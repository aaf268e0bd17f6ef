#include "splitter/CountLines.h"

#include "platform/system/Processors.h"
#include "splitter/BlockTurns.h"
#include "splitter/ByteScan.h"

#include <array>
#include <cstring>
#include <vector>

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
    std::array<std::vector<char>, 2> blocks{std::vector<char>(blockSize), std::vector<char>(blockSize)};
    BlockTurns turns(progress);
    turns.run([&](std::int64_t index, bool) {
        const char* data = blocks[index % 2].data();
        const std::size_t size =
            file.readAt(static_cast<std::uint64_t>(index) * blockSize, blocks[index % 2].data(), blockSize);
        std::size_t lineFeeds = bytescan::count(data, size, kLineFeed);
        const bool mayEndText = std::memchr(data, kEndOfText, size) != nullptr;
        turns.awaitTurn(kSum, index);
        const bool goOn = !tally.textEnded && size == blockSize;
        if (!tally.textEnded) {
            const std::size_t end = mayEndText ? endOfTextIn(data, size, tally.lastByte) : size;
            if (end < size)
                lineFeeds = bytescan::count(data, end, kLineFeed);
            tally.lineFeeds += static_cast<std::int64_t>(lineFeeds);
            if (end > 0)
                tally.lastByte = data[end - 1];
            tally.textEnded = !goOn || end < size;
            turns.done(end);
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
    if (source.file().isRegularFile() && platform::Processors::instance().freeForWork() >= 2)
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
