/*
 * Decodes Base64 four characters at a time: each character maps to a 6-bit value, and each group
 * packs into three bytes. Only the last group's padding decides how many of its bytes are kept.
 */
#include "protect/Base64Decode.h"

#include <array>
#include <cstdint>

namespace corvella {

namespace {

std::uint8_t sextet(char character)
{
    if (character >= 'A' && character <= 'Z')
        return character - 'A';
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 26;
    if (character >= '0' && character <= '9')
        return character - '0' + 52;
    if (character == '+')
        return 62;
    return 63;
}

std::array<char, 3> decodeGroup(const char* group)
{
    const std::uint8_t p = sextet(group[0]);
    const std::uint8_t q = sextet(group[1]);
    const std::uint8_t r = sextet(group[2]);
    const std::uint8_t s = sextet(group[3]);
    // The four 6-bit values fill 24 bits: "TWFu" gives 19, 22, 5, 46, and so the bytes 77, 97,
    // 110.
    return {static_cast<char>(p << 2 | q >> 4), static_cast<char>((q << 4 & 0xFF) | r >> 2),
            static_cast<char>((r << 6 & 0xFF) | s)};
}

} // namespace

std::string Base64Decode(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0)
        return {};
    // Callers rely on an empty result instead of an exception, even when memory runs out.
    try {
        std::string result;
        result.reserve(text.size() / 4 * 3);
        const std::size_t lastGroup = text.size() - 4;
        // Stops before the last group, which is decoded on its own so that its padding can shorten
        // it.
        for (std::size_t at = 0; at < lastGroup; at += 4) {
            const auto bytes = decodeGroup(text.data() + at);
            result.append(bytes.data(), bytes.size());
        }
        // A third '=' keeps one byte, a fourth '=' alone keeps two, and no padding keeps three, so
        // "TWE=" gives two bytes.
        const std::size_t tail = text[lastGroup + 2] == '=' ? 1 : text[lastGroup + 3] == '=' ? 2 : 3;
        result.append(decodeGroup(text.data() + lastGroup).data(), tail);
        return result;
    } catch (...) {
        return {};
    }
}

} // namespace corvella
