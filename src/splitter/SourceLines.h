#pragma once

#include <cstddef>

// How source files are read as lines: a line ends at LF (a CR before it belongs to the line end); any other CR is
// dropped; a byte 26 where a line begins ends the file; bytes after the last line end form one more line.
namespace corvella::sourcelines {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfText = 26;

// Bytes read from a source file at a time.
constexpr std::size_t kBlockSize = 256 * 1024;

} // namespace corvella::sourcelines
