#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Vector helpers of the source scanners. On x86-64 they use SSE2, which every such processor has. The masks are
// inline: the split calls them for every 64 bytes.
namespace corvella::bytescan {

// How many bytes of data[0, size) equal `byte`.
std::size_t count(const char* data, std::size_t size, char byte);

// Bit i is set where data[i] is one of `bytes`, for the 64 bytes at data (all must be readable).
template <char... bytes> inline std::uint64_t mask64(const char* data)
{
#if defined(__SSE2__)
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * part));
        const __m128i hits = (_mm_cmpeq_epi8(block, _mm_set1_epi8(bytes)) | ...);
        mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits))) << (16 * part);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int at = 0; at < 64; ++at)
        if (((data[at] == bytes) || ...))
            mask |= std::uint64_t{1} << at;
    return mask;
#endif
}

} // namespace corvella::bytescan
