#include "splitter/CountLines.h"

#include "splitter/ByteScan.h"

namespace corvella {

using namespace sourcelines;

std::int64_t CountLinesInFile(const std::string& path, ProgressSink& progress, std::size_t blockSize)
{
    SourceReader source(path, progress, blockSize);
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
