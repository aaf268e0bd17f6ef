#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// The integer conversion of the count field: leading blanks, then an optional sign and decimal digits, or up to
// eight hexadecimal digits after "$", "x" or "0x" read as a 32-bit pattern. Anything else raises ConvertError.
std::int32_t strToInt(const std::string& text);

} // namespace corvella
