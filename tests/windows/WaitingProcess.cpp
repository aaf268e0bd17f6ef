// Stands in for a running Windows process in the tests of the Windows programs: prints the name its hidden work files
// would have, which names its system and itself, then runs until its standard input ends. Given a file name (in the
// ANSI code page), it holds that file open without sharing, as another program may, and prints on a second line the
// system's text for what anyone else opening it is told.
#include "platform/system/HiddenWorkFiles.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string heldFileMessage(const char* name)
{
    const HANDLE other = ::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (other != INVALID_HANDLE_VALUE) {
        ::CloseHandle(other);
        return "the file is not held";
    }
    wchar_t text[512];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          ::GetLastError(), 0, text, 512, nullptr);
    std::string utf8(static_cast<std::size_t>(length) * 3, '\0');
    utf8.resize(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(),
                                                               static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

} // namespace

int main(int argc, char** argv)
{
    HANDLE held = INVALID_HANDLE_VALUE;
    if (argc > 1) {
        held = ::CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (held == INVALID_HANDLE_VALUE)
            return 1;
    }
    std::printf("%s\n", corvella::platform::nextHiddenWorkFileName().c_str());
    if (held != INVALID_HANDLE_VALUE)
        std::printf("%s\n", heldFileMessage(argv[1]).c_str());
    std::fflush(stdout);
    char ignored[64];
    DWORD got;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), ignored, sizeof ignored, &got, nullptr) && got > 0) {
    }
    if (held != INVALID_HANDLE_VALUE)
        ::CloseHandle(held);
    return 0;
}
