/*
 * Writes each message to standard error as one line, prefixed with the upgrader's name.
 */
#include "upgrader/Report.h"

#include "platform/system/Process.h"

#include <cstdio>

namespace corvella::upgrader {

void report(const std::string& message)
{
    platform::writeText(stderr, "corvella-upgrader: " + message + '\n');
}

} // namespace corvella::upgrader
