#include "platform/system/Process.h"

#include "platform/system/WindowsText.h"

#include <initializer_list>
#include <io.h>
#include <string>
#include <windows.h>

namespace corvella::platform {

namespace {

HANDLE handleOf(std::FILE* stream)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
}

} // namespace

// Windows has no file-size limit that ends a process.
void reportFileSizeLimitAsWriteError() {}

void raiseOpenFileLimit() {}

std::size_t openFileLimit()
{
    return kNoOpenFileLimit;
}

bool isTerminal(std::FILE* stream)
{
    DWORD mode;
    return ::GetConsoleMode(handleOf(stream), &mode);
}

// Both modes are read before either is set: the two streams are often the same console.
TerminalModes::TerminalModes()
{
    for (std::FILE* stream : {stdout, stderr}) {
        DWORD mode;
        if (::GetConsoleMode(handleOf(stream), &mode) && !(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING))
            m_changed.emplace_back(stream, mode);
    }
    for (const auto& [stream, mode] : m_changed)
        ::SetConsoleMode(handleOf(stream), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

// The next program in the console reads the modes it left, not the ones this program needed.
TerminalModes::~TerminalModes()
{
    for (auto change = m_changed.rbegin(); change != m_changed.rend(); ++change)
        ::SetConsoleMode(handleOf(change->first), change->second);
}

bool writeText(std::FILE* stream, std::string_view text)
{
    const HANDLE handle = handleOf(stream);
    DWORD mode;
    if (!::GetConsoleMode(handle, &mode))
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // What the stream still holds comes first.
    std::fflush(stream);
    const std::wstring wide = wideText(std::string(text));
    std::size_t done = 0;
    while (done < wide.size()) {
        DWORD written = 0;
        if (!::WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(wide.size() - done), &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace corvella::platform
