#pragma once

#include "splitter/ProgressSink.h"
#include "splitter/SourceLines.h"

#include <cstdint>
#include <string>

namespace corvella {

// Number of lines of a file by the source-line rules, on two threads where two processors are free and the file
// can be read at any place, else in one sequential pass. Raises InOutError when the file
// cannot be opened or read, OperationCancelled when `progress` asks to stop.
std::int64_t CountLinesInFile(const std::string& path, ProgressSink& progress,
                              std::size_t blockSize = sourcelines::kBlockSize);
std::int64_t CountLinesInFile(const std::string& path);

} // namespace corvella
