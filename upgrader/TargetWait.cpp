/*
 * Waits for a program file to be let go. waitUntilWritable calls tryOpenForWriting every 100 ms
 * until it sees Free or Refused, or the deadline passes, and returns the last state seen. An open
 * refused with ETXTBSY, as for a file being run, counts as StillRunning. Any other failure, or a
 * file that is not a regular file, is reported and gives Refused.
 */
#include "upgrader/TargetWait.h"

#include "upgrader/Report.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvella::upgrader {

namespace {

constexpr std::chrono::milliseconds kPollInterval(100);

// One look at the target: opened and closed at once, never truncated. O_NONBLOCK keeps a FIFO put in the target's
// place from holding the upgrader forever; on a regular file it changes nothing.
TargetState tryOpenForWriting(const std::string& target)
{
    int descriptor;
    do
        descriptor = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        if (errno == ETXTBSY)
            return TargetState::StillRunning;
        report(withSystemError("cannot open " + target + " for writing", errno));
        return TargetState::Refused;
    }
    struct stat info;
    const bool looked = ::fstat(descriptor, &info) == 0;
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(descriptor);
    if (!looked) {
        report(withSystemError("cannot look at " + target, error));
        return TargetState::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        report(target + " is not a regular file");
        return TargetState::Refused;
    }
    return TargetState::Free;
}

} // namespace

std::optional<std::chrono::milliseconds> parseWaitLimit(const std::string& text)
{
    std::uint64_t milliseconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, milliseconds);
    // Text with anything after the digits, such as "12ms", or a value above 24 hours gives
    // nothing.
    if (text.empty() || error != std::errc() || stop != end ||
        milliseconds > static_cast<std::uint64_t>(kLongestWaitLimit.count()))
        return std::nullopt;
    return std::chrono::milliseconds(milliseconds);
}

TargetState waitUntilWritable(const std::string& target, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const TargetState state = tryOpenForWriting(target);
        const auto now = std::chrono::steady_clock::now();
        // The state is checked before the deadline, so a zero limit still gives one try.
        if (state != TargetState::StillRunning || now >= deadline)
            return state;
        // Sleeps the shorter of the interval and the time left: with 30 ms left it sleeps 30 ms,
        // not 100.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPollInterval, deadline - now));
    }
}

} // namespace corvella::upgrader
