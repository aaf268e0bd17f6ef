/*
 * Implements the process settings with POSIX calls: SIGXFSZ is ignored, so a write past the
 * file-size limit fails instead, and RLIMIT_NOFILE is read and raised through getrlimit and
 * setrlimit.
 */
#include "platform/system/Process.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace corvella::platform {

void reportFileSizeLimitAsWriteError()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void raiseOpenFileLimit()
{
    rlimit limit;
    // Nothing to raise when the soft limit already equals the hard one.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::size_t openFileLimit()
{
    rlimit limit;
    // An unreadable or unlimited limit both count as none.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kNoOpenFileLimit;
    return static_cast<std::size_t>(limit.rlim_cur);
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
