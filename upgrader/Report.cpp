#include "upgrader/Report.h"

#include <cstdio>
#include <cstring>

namespace corvella::upgrader {

void report(const std::string& message)
{
    std::fprintf(stderr, "corvella-upgrader: %s\n", message.c_str());
}

std::string withSystemError(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

} // namespace corvella::upgrader
