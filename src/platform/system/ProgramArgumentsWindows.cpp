/*
 * Splits the wide command line and converts each argument after the program's name to UTF-8; argc
 * and argv go unused.
 */
#include "platform/system/ProgramArguments.h"

#include "platform/system/WindowsText.h"

#include <windows.h>

#include <shellapi.h>

namespace corvella::platform {

std::vector<std::string> programArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // When the split fails, no argument is taken.
    for (int index = 1; wide && index < count; ++index)
        arguments.push_back(utf8Text(wide[index]));
    ::LocalFree(wide);
    return arguments;
}

} // namespace corvella::platform
