#include "splitter/CountLines.h"

#include "platform/SourceFile.h"
#include "splitter/ByteScan.h"
#include "splitter/SplitErrors.h"

#include <cstring>
#include <vector>

namespace corvella {

using namespace sourcelines;

namespace {

// Where in data[0, size) a byte 26 stands at the start of a line, or size. `previous` is the byte before data,
// a line feed at the start of the file.
std::size_t endOfTextIn(const char* data, std::size_t size, char previous)
{
    const char* end = data + size;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, kEndOfText, end - at))); ++at) {
        if ((at == data ? previous : at[-1]) == kLineFeed)
            return at - data;
    }
    return size;
}

} // namespace

std::int64_t CountLinesInFile(const std::string& path, ProgressSink& progress, std::size_t blockSize)
{
    platform::SourceFile file(path);
    std::vector<char> block(blockSize);
    std::int64_t lines = 0;
    char previous = kLineFeed;
    while (const std::size_t size = file.read(block.data(), blockSize)) {
        const std::size_t end = endOfTextIn(block.data(), size, previous);
        lines += static_cast<std::int64_t>(bytescan::count(block.data(), end, kLineFeed));
        if (end > 0)
            previous = block[end - 1];
        if (end < size)
            break;
        if (!progress.advance(size))
            throw OperationCancelled();
    }
    // Bytes after the last line end, even lone CRs, make one more line.
    return lines + (previous != kLineFeed ? 1 : 0);
}

std::int64_t CountLinesInFile(const std::string& path)
{
    NoProgress none;
    return CountLinesInFile(path, none);
}

} // namespace corvella
