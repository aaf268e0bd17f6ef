#pragma once

#include "splitter/ProgressSink.h"
#include "splitter/WrittenLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvella {

struct SplitRequest
{
    std::string destination;
    std::string prefix;
    std::string countText;
    std::vector<std::string> sources;
};

// Total size of the files that can be looked at, for progress; 0 (no total) when one of them is a pipe or another
// special file.
std::uint64_t sourceBytes(const std::vector<std::string>& sources);

// The Split command after its destination check: refuses a prefix that holds a path and converts the count
// (SplitRefusedError, ConvertError), then splits every source in order. No list file ever replaces a source
// (SplitRefusedError): the clashes that show from the sources' names and sizes and the list files sure to be written
// stop it before anything is written, any other at that list file. Errors of ListSplitter::splitFile end it; list
// files finished before stay, and `written` tells them however the split ended.
void splitLists(const SplitRequest& request, ProgressSink& progress, WrittenLists& written);

// The same, for a caller that does not tell what was written.
void splitLists(const SplitRequest& request, ProgressSink& progress);

} // namespace corvella
