#pragma once

#include <cstddef>
#include <cstdint>

// Vector helpers of the source scanners. On x86-64 they use SSE2, which every such processor has.
namespace corvella::bytescan {

// How many bytes of data[0, size) equal `byte`.
std::size_t Count(const char* data, std::size_t size, char byte);

// Bit i is set where data[i] is `first` or `second`, for the 64 bytes at data (all must be readable).
std::uint64_t Mask64(const char* data, char first, char second);

} // namespace corvella::bytescan
