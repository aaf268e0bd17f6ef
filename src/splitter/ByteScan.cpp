/*
 * Counts the bytes equal to one value, choosing between AVX2 and SSE2 routines on the first call,
 * or using a byte loop where SSE2 is absent. Each vector step subtracts the all-ones compare
 * result, which adds 1 per match to a byte lane. The lanes are folded into the total before any
 * can wrap.
 */
#include "splitter/ByteScan.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CORVELLA_HAS_AVX2_DISPATCH 1
#endif

namespace corvella::bytescan {

#if defined(__SSE2__)

namespace {

std::size_t countSse2(const char* data, std::size_t size, char byte)
{
    const __m128i wanted = _mm_set1_epi8(byte);
    std::size_t total = 0;
    std::size_t at = 0;
    // Each 16-byte step adds 1 to a byte lane per match; lanes are summed before they can overflow.
    while (size - at >= 16) {
        // A lane gains at most 1 per step, so 255 steps is the most an 8-bit lane can hold. For
        // 10000 bytes, runs of 255, 255 and 115 steps cover all 625 full steps and leave no tail.
        const std::size_t steps = std::min<std::size_t>((size - at) / 16, 255);
        __m128i lanes = _mm_setzero_si128();
        for (std::size_t step = 0; step < steps; ++step, at += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(block, wanted));
        }
        // The SAD against zero sums each 8-byte half into a 64-bit lane, and each half's sum is at
        // most 8 × 255 = 2040. That is why reading the low 32 bits and the 16-bit element 4 loses
        // nothing.
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        total +=
            static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
    for (; at < size; ++at)
        total += data[at] == byte;
    return total;
}

#ifdef CORVELLA_HAS_AVX2_DISPATCH
// Twice the bytes a step of the SSE2 count takes, on the processors that have AVX2 (nearly all since 2013); the
// build itself only assumes SSE2.
__attribute__((target("avx2"))) std::size_t countAvx2(const char* data, std::size_t size, char byte)
{
    const __m256i wanted = _mm256_set1_epi8(byte);
    std::size_t total = 0;
    std::size_t at = 0;
    while (size - at >= 32) {
        const std::size_t steps = std::min<std::size_t>((size - at) / 32, 255);
        __m256i lanes = _mm256_setzero_si256();
        for (std::size_t step = 0; step < steps; ++step, at += 32) {
            const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
            lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(block, wanted));
        }
        const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
        total += static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                          _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
    }
    return total + countSse2(data + at, size - at, byte);
}
#endif

using Count = std::size_t (*)(const char*, std::size_t, char);

Count chosenCount()
{
#ifdef CORVELLA_HAS_AVX2_DISPATCH
    // Fills in the processor data that __builtin_cpu_supports tests.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return countAvx2;
#endif
    return countSse2;
}

} // namespace

std::size_t count(const char* data, std::size_t size, char byte)
{
    // A function-local static, so the choice is made once, on the first call.
    static const Count chosen = chosenCount();
    return chosen(data, size, byte);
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
