/*
 * Converts the count field to a 32-bit integer. The text is read either as a hexadecimal bit
 * pattern of up to eight digits after an introducer, or as a signed decimal within the int32
 * range. Any other character, including a trailing blank, raises ConvertError.
 */
#include "splitter/CountText.h"

#include "splitter/SplitErrors.h"

#include <cstdint>
#include <limits>

namespace corvella {

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the hexadecimal introducer at `at` ("$", "x", "X", "0x", "0X"), or 0.
std::size_t hexIntroducerLength(const std::string& text, std::size_t at)
{
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X'))
        return 1;
    // Tested after the one-byte forms, so a lone "0" or "07" falls through to the decimal path.
    if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        return 2;
    return 0;
}

} // namespace

std::int32_t strToInt(const std::string& text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        throw ConvertError(text);

    if (const std::size_t introducer = hexIntroducerLength(text, at)) {
        at += introducer;
        const std::size_t digits = text.size() - at;
        // Eight hex digits fill exactly 32 bits, so the loop needs no overflow check. For example,
        // "$FFFFFFFF" gives 0xFFFFFFFF, which is returned as -1.
        if (digits == 0 || digits > 8)
            throw ConvertError(text);
        std::uint32_t pattern = 0;
        for (; at < text.size(); ++at) {
            const int value = hexDigitValue(text[at]);
            if (value < 0)
                throw ConvertError(text);
            pattern = pattern << 4 | static_cast<std::uint32_t>(value);
        }
        return static_cast<std::int32_t>(pattern);
    }

    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    if (at == text.size())
        throw ConvertError(text);
    // The negative limit is 2147483648, one more than the positive limit, so "-2147483648" is
    // accepted. It is held in 64 bits because it does not fit in int32.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        if (!isDecimalDigit(text[at]))
            throw ConvertError(text);
        magnitude = magnitude * 10 + (text[at] - '0');
        // Checking after each digit keeps magnitude below limit × 10 + 9, well inside int64.
        if (magnitude > limit)
            throw ConvertError(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace corvella
