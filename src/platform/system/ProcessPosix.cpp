#include "platform/system/Process.h"

#include <csignal>
#include <unistd.h>

namespace corvella::platform {

void reportFileSizeLimitAsWriteError()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool isTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

TerminalModes::TerminalModes() = default;

TerminalModes::~TerminalModes() = default;

bool writeText(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

} // namespace corvella::platform
