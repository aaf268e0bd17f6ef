// The lenient Base64 decoding of protected texts against a model of its rules written out here.
#include "FuzzCheck.h"
#include "protect/Base64Decode.h"

#include <cstdint>
#include <string>

namespace {

// Any byte outside A–Z, a–z, 0–9 and '+' counts as 63, '/' and '=' included, so every text decodes
// and only where padding sits decides what is dropped.
int valueOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

std::string model(const std::string& text)
{
    std::string bytes;
    // A length that is not a multiple of four decodes to nothing.
    if (text.size() % 4 != 0)
        return bytes;
    for (std::size_t group = 0; group < text.size(); group += 4) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i)
            bits = bits << 6 | std::uint32_t(valueOf(static_cast<unsigned char>(text[group + i])));
        std::size_t kept = 3;
        // Padding is read only in the last group; an earlier '=' is just 63. For "TWE=" the bits
        // give bytes 77 and 97, and the '=' in fourth place keeps two of three.
        if (group + 4 == text.size()) {
            if (text[group + 2] == '=')
                kept = 1;
            else if (text[group + 3] == '=')
                kept = 2;
        }
        // Bytes come most significant first: byte i is bits 23-8i down to 16-8i.
        for (std::size_t i = 0; i < kept; ++i)
            bytes.push_back(static_cast<char>(bits >> (16 - 8 * i) & 0xff));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Any difference between the decoder and the model aborts as a finding.
    FUZZ_CHECK(corvella::Base64Decode(text) == model(text));
    return 0;
}
