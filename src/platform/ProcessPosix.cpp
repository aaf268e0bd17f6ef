/*
 * POSIX versions of two process helpers: one makes an oversized write fail instead of ending the
 * process, and one tells whether a stream is a terminal.
 */
#include "Process.h"

#include <csignal>
#include <unistd.h>

namespace corvella::platform {

void ReportFileSizeLimitAsWriteError()
{
    // Ignoring SIGXFSZ means a write past the file size limit fails with EFBIG, which the writer
    // can report as an error.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IsTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

} // namespace corvella::platform
