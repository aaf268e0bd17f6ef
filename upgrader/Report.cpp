#include "upgrader/Report.h"

#include <cstdio>

namespace corvella::upgrader {

void report(const std::string& message)
{
    std::fprintf(stderr, "corvella-upgrader: %s\n", message.c_str());
}

} // namespace corvella::upgrader
