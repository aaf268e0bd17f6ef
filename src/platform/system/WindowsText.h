#pragma once

#include <string>

namespace corvella::platform {

// Paths and texts are UTF-8 inside the program; the wide-character Windows calls take and give UTF-16. Bytes that are
// not UTF-8 become U+FFFD, as do unpaired surrogates the other way.
std::wstring wideText(const std::string& text);
std::string utf8Text(const std::wstring& text);

// The system's text for a Windows error code (GetLastError()), in UTF-8 without the trailing line break; "error N"
// when the system has none.
std::string systemErrorText(unsigned long error);

} // namespace corvella::platform
