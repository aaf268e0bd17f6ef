#include "splitter/ByteScan.h"

#include <algorithm>

namespace corvella::bytescan {

#if defined(__SSE2__)

std::size_t count(const char* data, std::size_t size, char byte)
{
    const __m128i wanted = _mm_set1_epi8(byte);
    std::size_t total = 0;
    std::size_t at = 0;
    // Each 16-byte step adds 1 to a byte lane per match; lanes are summed before they can overflow.
    while (size - at >= 16) {
        const std::size_t steps = std::min<std::size_t>((size - at) / 16, 255);
        __m128i lanes = _mm_setzero_si128();
        for (std::size_t step = 0; step < steps; ++step, at += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(block, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        total +=
            static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
    for (; at < size; ++at)
        total += data[at] == byte;
    return total;
}
#else

std::size_t count(const char* data, std::size_t size, char byte)
{
    std::size_t total = 0;
    for (std::size_t at = 0; at < size; ++at)
        total += data[at] == byte;
    return total;
}
#endif

} // namespace corvella::bytescan
