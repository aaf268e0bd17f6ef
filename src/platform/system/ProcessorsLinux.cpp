#include "platform/system/Processors.h"

#include <algorithm>
#include <cstdio>
#include <sched.h>

namespace corvella::platform {

namespace {

// The threads running or ready to run on the whole machine now, this one among them: the fourth field of
// /proc/loadavg ("running/existing"). 0 when it cannot be read.
unsigned runnableThreadsNow()
{
    std::FILE* file = std::fopen("/proc/loadavg", "re");
    if (!file)
        return 0;
    unsigned runnable = 0;
    if (std::fscanf(file, "%*s %*s %*s %u/", &runnable) != 1)
        runnable = 0;
    std::fclose(file);
    return runnable;
}

// A thread that only passes through the run queue (the shell that started this program, a kernel worker) is no work
// that keeps a core busy; it is gone a moment later. The fewest seen in a few looks, with a yield between, count.
unsigned runnableThreads()
{
    unsigned fewest = runnableThreadsNow();
    for (int look = 0; look < 2; ++look) {
        ::sched_yield();
        fewest = std::min(fewest, runnableThreadsNow());
    }
    return fewest;
}

} // namespace

unsigned Processors::freeForWork() const
{
    cpu_set_t allowed;
    const unsigned usable =
        ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? static_cast<unsigned>(CPU_COUNT(&allowed)) : 1;
    const unsigned others = std::max(runnableThreads(), 1U) - 1;
    return std::max(usable - std::min(usable, others), 1U);
}

} // namespace corvella::platform
