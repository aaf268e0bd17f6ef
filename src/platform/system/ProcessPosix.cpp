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

void prepareTerminals()
{
}

} // namespace corvella::platform
