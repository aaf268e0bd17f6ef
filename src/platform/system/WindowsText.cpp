/*
 * Converts between the program's UTF-8 and Windows UTF-16, calling each Windows function twice:
 * once to measure the result and once to fill a buffer of that size. It also turns a Windows error
 * code into readable UTF-8 text.
 */
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

std::wstring wideText(const std::string& text)
{
    // Empty input returns early, since a length of 0 makes the measuring call fail instead of
    // returning 0.
    if (text.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // The size counts UTF-16 units with no terminator, because an explicit input length was
    // passed.
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string utf8Text(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr,
                          nullptr);
    return narrow;
}

std::string systemErrorText(unsigned long error)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // On failure length is 0 and buffer may be null, which gives an empty text.
    std::wstring text(buffer ? buffer : L"", length);
    ::LocalFree(buffer);
    // Strips the line break, blanks and period that system messages end with, so "Access is
    // denied.\r\n" becomes "Access is denied".
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(error) : utf8Text(text);
}

} // namespace corvella::platform
