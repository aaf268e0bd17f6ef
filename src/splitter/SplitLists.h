#pragma once

#include "splitter/ProgressSink.h"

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

// Total size of the files that can be looked at, for progress.
std::uint64_t sourceBytes(const std::vector<std::string>& sources);

// The Split command after its destination check: converts the count (ConvertError), refuses when a list file would
// replace one of the sources (SplitRefusedError, nothing written), then splits every source in order. Errors of
// ListSplitter::splitFile end it; list files finished before stay.
void splitLists(const SplitRequest& request, ProgressSink& progress);

} // namespace corvella
