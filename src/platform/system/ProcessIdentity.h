#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace corvella::platform {

// A process as the system knows it: its id, and the moment it started, which tells it apart from a later process
// that was given the same id.
struct ProcessIdentity
{
    std::uint64_t id = 0;
    std::uint64_t start = 0;
    bool operator==(const ProcessIdentity&) const = default;
};

ProcessIdentity currentProcess();
// The running process with that id; its start is 0 when there is none.
ProcessIdentity processWithId(std::uint64_t id);

// Whether the process still runs: one that has ended, even when its parent has not yet collected it, does not.
bool isRunning(const ProcessIdentity& process);

// Whether the process may still run: as isRunning(), but a process the system will not show this one (another user's)
// may be the one meant, whose end cannot be proved.
bool mayStillRun(const ProcessIdentity& process);

// Text that names the system whose processes the identities of this one are: on Linux a boot of the machine and the
// process-id namespace (a container has its own), on Windows the installation, whose process start times are
// moments no other process of it shares. Identities of another system say nothing about processes here.
std::string systemIdentity();

// Waits at most `limit` for the process to end: false when it still runs then.
bool waitForEnd(const ProcessIdentity& process, std::chrono::milliseconds limit);

} // namespace corvella::platform
