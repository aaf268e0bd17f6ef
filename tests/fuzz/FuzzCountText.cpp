// The count field's conversion against a model: leading blanks, then a sign and decimal digits within 32 bits, or
// one to eight hexadecimal digits after "$", "x" or "0x" taken as a 32-bit pattern; anything else is a ConvertError.
#include "FuzzCheck.h"
#include "splitter/CountText.h"
#include "splitter/SplitErrors.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<std::int32_t> model(const std::string& text)
{
    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    std::size_t hex = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hex = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        hex = 2;
    if (hex > 0) {
        rest.remove_prefix(hex);
        if (rest.empty() || rest.size() > 8)
            return std::nullopt;
        for (const char c : rest)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
        std::uint32_t pattern = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), pattern, 16);
        return static_cast<std::int32_t>(pattern);
    }
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
        if (rest.starts_with('+') || rest.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> converted;
    try {
        converted = corvella::strToInt(text);
    } catch (const corvella::ConvertError&) {
    }
    FUZZ_CHECK(converted == model(text));
    return 0;
}
