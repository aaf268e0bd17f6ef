#include "platform/core/Debugger.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace corvella::platform {

// A tracing debugger shows as the process id of its tracer; 0 when there is none.
bool Debugger::isPresent() const
{
    std::ifstream status("/proc/self/status");
    const std::string field = "TracerPid:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, field.size(), field) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10) != 0;
    }
    return false;
}

} // namespace corvella::platform
