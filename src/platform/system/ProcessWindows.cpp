#include "platform/system/Process.h"

#include <initializer_list>
#include <io.h>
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

bool isTerminal(std::FILE* stream)
{
    DWORD mode;
    return ::GetConsoleMode(handleOf(stream), &mode);
}

void prepareTerminals()
{
    ::SetConsoleOutputCP(CP_UTF8);
    for (std::FILE* stream : {stdout, stderr}) {
        DWORD mode;
        if (::GetConsoleMode(handleOf(stream), &mode))
            ::SetConsoleMode(handleOf(stream), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

} // namespace corvella::platform
