#include "platform/system/ProcessIdentity.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace corvella::platform {

namespace {

constexpr std::chrono::milliseconds kPollInterval(100);

struct ProcessState
{
    char state;
    std::uint64_t start;
};

// From /proc/ID/stat: the state letter and the start time in clock ticks since boot. The command name in parentheses
// may hold blanks and parentheses itself, so the fields are counted from its last ")".
std::optional<ProcessState> stateOf(std::uint64_t id)
{
    // Read with the system's calls: a process that ends while its file is read makes the read fail with ESRCH, which
    // a C++ stream would throw.
    const int file = ::open(("/proc/" + std::to_string(id) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    char buffer[1024];
    std::string text;
    ssize_t count;
    while ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        text.append(buffer, std::size_t(std::max<ssize_t>(count, 0)));
    ::close(file);
    if (count < 0)
        return std::nullopt;
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    // After the name: state (field 3), then fields 4 to 21, then the start time (field 22).
    std::size_t at = nameEnd + 1;
    std::string_view fields[20];
    for (std::string_view& field : fields) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string::npos)
            return std::nullopt;
        const std::size_t end = std::min(text.find(' ', at), text.size());
        field = std::string_view(text).substr(at, end - at);
        at = end;
    }
    ProcessState result{fields[0].empty() ? '?' : fields[0].front(), 0};
    const std::string_view start = fields[19];
    const auto [stop, error] = std::from_chars(start.data(), start.data() + start.size(), result.start);
    if (error != std::errc() || stop != start.data() + start.size())
        return std::nullopt;
    return result;
}

// Whether the process in that state is the one meant, and has not ended (even when its parent has not yet collected
// it).
bool runs(const ProcessState& state, const ProcessIdentity& process)
{
    return state.start == process.start && state.state != 'Z' && state.state != 'X';
}

bool waitByPolling(const ProcessIdentity& process, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (!isRunning(process))
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPollInterval, deadline - now));
    }
}

} // namespace

ProcessIdentity currentProcess()
{
    return processWithId(std::uint64_t(::getpid()));
}

ProcessIdentity processWithId(std::uint64_t id)
{
    const std::optional<ProcessState> state = stateOf(id);
    return {id, state ? state->start : 0};
}

bool isRunning(const ProcessIdentity& process)
{
    const std::optional<ProcessState> state = stateOf(process.id);
    return state && runs(*state, process);
}

bool mayStillRun(const ProcessIdentity& process)
{
    if (const std::optional<ProcessState> state = stateOf(process.id))
        return runs(*state, process);
    // Without its file in /proc only ESRCH proves the process gone: /proc may hide the processes of other users
    // (hidepid), which refuse the signal with EPERM.
    return process.id > 0 && process.id <= std::uint64_t(std::numeric_limits<pid_t>::max()) &&
           (::kill(pid_t(process.id), 0) == 0 || errno == EPERM);
}

std::string systemIdentity()
{
    std::string boot;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), boot);
    char space[64];
    const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space);
    return boot + ' ' + std::string(space, std::size_t(std::max<ssize_t>(length, 0)));
}

bool waitForEnd(const ProcessIdentity& process, std::chrono::milliseconds limit)
{
    // A descriptor of the process itself reports its end at once; its identity is checked once it is held, so that it
    // cannot be a later process with the same id.
    const int descriptor = int(::syscall(SYS_pidfd_open, pid_t(process.id), 0));
    if (descriptor < 0)
        return errno == ESRCH || waitByPolling(process, limit);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool ended;
    for (;;) {
        ended = !isRunning(process);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (ended || left.count() <= 0)
            break;
        pollfd end{descriptor, POLLIN, 0};
        if (::poll(&end, 1, int(std::min<std::int64_t>(left.count(), 60000))) < 0 && errno != EINTR) {
            ended = waitByPolling(process, left);
            break;
        }
    }
    ::close(descriptor);
    return ended;
}

} // namespace corvella::platform
