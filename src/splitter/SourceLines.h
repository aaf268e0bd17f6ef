#pragma once

#include "platform/system/SourceFile.h"
#include "splitter/ProgressSink.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How source files are read as lines: a line ends at LF (a CR before it belongs to the line end); any other CR is
// dropped; a byte 26 where a line begins ends the file; bytes after the last line end form one more line.
namespace corvella::sourcelines {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfText = 26;

// Bytes read from a source file at a time.
constexpr std::size_t kBlockSize = 256 * 1024;

// Where in data[0, size) a byte 26 stands at the start of a line, or size; `lastByteBefore` is the byte of text
// before data.
std::size_t endOfTextIn(const char* data, std::size_t size, char lastByteBefore);

} // namespace corvella::sourcelines

namespace corvella {

// How many threads work through a source, and how.
enum class SourceThreads {
    // One: the source fits in a block, or a second thread would wait for the same processor.
    One,
    // Two taking turns over the blocks of a file, each reading its own at their places (BlockTurns).
    SideBySide,
    // Two, one reading a pipe in order and the other doing what comes after the reading.
    OneAfterTheOther,
};

// One pass over a source file, block by block, that ends the text where a byte 26 begins a line (in whichever block
// it falls) and knows whether the text ended inside a line. What is left of the rules needs no look past a block's
// bytes: every LF ends a line, and no CR is ever part of a line's text (it is dropped or part of a line end).
class SourceReader
{
public:
    // Every block may be read this many bytes past its end, so that scans can load whole vectors; what stands
    // there is no text.
    static constexpr std::size_t kReadAhead = 64;

    // Raises InOutError when the file cannot be opened.
    SourceReader(const std::string& path, ProgressSink& progress, std::size_t blockSize = sourcelines::kBlockSize);

    // The next block of text, empty once the text has ended. The block before counts as done now: its bytes go to
    // the progress sink, and OperationCancelled is raised when that asks to stop. Raises InOutError when the file
    // cannot be read.
    std::string_view next();

    // Once the text has ended: whether bytes follow its last line end. They make one more line, even when they are
    // only a CR.
    bool endedInsideLine() const { return m_lastByte != sourcelines::kLineFeed; }

    // The file being read, as it was opened.
    platform::FileIdentity identity() const { return m_file.identity(); }

    // The file being read.
    const platform::SourceFile& file() const { return m_file; }

    // How many threads the work on the source is worth: a second one only where the source holds more than one block
    // and two processors are free for the work. A file of one block is done before a second thread would start, and
    // the processors are then not even looked at.
    SourceThreads threads() const;

private:
    platform::SourceFile m_file;
    ProgressSink& m_progress;
    const std::size_t m_blockSize;
    std::vector<char> m_block;
    std::size_t m_unreportedBytes = 0;
    // The last byte of text so far; the text begins as if after a line end.
    char m_lastByte = sourcelines::kLineFeed;
    bool m_ended = false;
};

// A block of a source file read at its place, for threads that take turns over the blocks (BlockTurns). Its line ends
// are counted as it is read; where its text ends is known only once the text before it is.
class SourceBlock
{
public:
    // `countCarriageReturns` counts the CRs of the text too.
    SourceBlock(std::size_t blockSize, bool countCarriageReturns);

    // Reads block `index` of the file and counts it. Raises InOutError.
    void read(const platform::SourceFile& file, std::int64_t index);

    // `lastByteBefore` is the last byte of the text before the block: finds where the text ends in it.
    void findTextEnd(char lastByteBefore);

    const char* data() const { return m_bytes.data(); }
    // Where the text ends in the block: at the bytes' end, or at a byte 26 where a line begins.
    std::size_t textEnd() const { return m_textEnd; }
    // Whether the text ends in this block: the file or a byte 26 ends it.
    bool endsText() const { return m_textEnd < m_blockSize; }
    std::uint64_t lineFeeds() const { return m_lineFeeds; }
    std::uint64_t carriageReturns() const { return m_carriageReturns; }

private:
    void count(std::size_t size);

    const std::size_t m_blockSize;
    const bool m_countCarriageReturns;
    std::vector<char> m_bytes;
    std::size_t m_size = 0;
    bool m_mayEndText = false;
    std::size_t m_textEnd = 0;
    std::uint64_t m_lineFeeds = 0;
    std::uint64_t m_carriageReturns = 0;
};

} // namespace corvella
