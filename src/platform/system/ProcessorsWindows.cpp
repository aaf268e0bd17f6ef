#include "platform/system/Processors.h"

#include <algorithm>
#include <bit>
#include <windows.h>

namespace corvella::platform {

// Windows tells the processors a process may use, but not at once how many others keep busy: all of them count.
unsigned Processors::freeForWork() const
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system))
        return 1;
    return std::max(static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process))), 1U);
}

} // namespace corvella::platform
