/*
 * Builds a Windows command line, quoting each argument so that the C runtime's splitting gives it
 * back whole; the program path is quoted as it is.
 */
#include "platform/system/WindowsCommandLine.h"

namespace corvella::platform {

namespace {

std::string quotedArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes stand for themselves unless a quote follows them.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + '"';
}

} // namespace

std::string windowsCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = '"' + program + '"';
    for (const std::string& argument : arguments)
        line += ' ' + quotedArgument(argument);
    return line;
}

} // namespace corvella::platform
