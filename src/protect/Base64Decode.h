#pragma once

#include <string>

namespace corvella {

// Decodes the Base64 text of a protected string, leniently: every character counts, and any character outside
// "A-Z a-z 0-9 +" (so "/", "=" out of place, blanks, line breaks, "-") is worth 63. Only the last group's third and
// fourth characters are read as padding. A text whose length is not a multiple of four gives the empty result; it
// never throws.
std::string Base64Decode(const std::string& text);

} // namespace corvella
