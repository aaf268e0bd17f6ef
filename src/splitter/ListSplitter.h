#pragma once

#include "splitter/KeptSources.h"
#include "splitter/ListSink.h"
#include "splitter/ProgressSink.h"
#include "splitter/SourceLines.h"
#include "splitter/WrittenLists.h"

#include <cstdint>
#include <string>

namespace corvella {

struct SplitSettings
{
    std::string destination;
    std::string prefix;
    std::int32_t count;
    // The first list file gets the number after this one.
    std::int32_t numberBefore = 0;
    // Files no list file may replace besides the sources read so far, which the splitter keeps as it opens them:
    // the sources still to come.
    KeptSources kept = {};
};

// Writes the lines of source files, read by the source-line rules, into numbered list files of at most |count|
// lines each, every line followed by CR LF. List numbers run on from one source file to the next; a list file
// never mixes two source files. The work streams: memory does not grow with the count or with the length of a
// line, and each list file takes its name only once complete. A list file never replaces a source it has opened,
// nor a file its settings keep. Where two processors are free, a file is split on two threads (TwoStreamSplit), and
// a pipe is read and converted on the caller's thread while a second one writes the list files (ListWriterThread);
// the progress sink is called on the caller's thread only.
class ListSplitter
{
public:
    explicit ListSplitter(SplitSettings settings, std::size_t blockSize = sourcelines::kBlockSize);

    // Raises InOutError (source), CreateFileError or WriteError (list file), DivByZeroError (count 0 and a line
    // to split), SplitRefusedError (list number past the 32-bit range, or a list file that would replace a
    // source), OperationCancelled. List files finished before the error stay; the one being filled is dropped.
    void splitFile(const std::string& path, ProgressSink& progress);

    // The lists written by every splitFile() so far, whether it returned or raised.
    const WrittenLists& written() const { return m_written; }

private:
    void splitOnOneStream(SourceReader& source, ProgressSink& progress, const ListSink::Destination& lists,
                          bool writerThread);

    SplitSettings m_settings;
    const std::int64_t m_linesPerList;
    const std::size_t m_blockSize;
    // How many complete lists a block may hold open while they wait for their names, by the open-file limit.
    const std::size_t m_mostUnnamed;
    // The number of the last list begun.
    std::int32_t m_listNumber;
    WrittenLists m_written;
};

} // namespace corvella
