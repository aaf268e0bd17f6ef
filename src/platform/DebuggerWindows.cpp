/*
 * Asks Windows whether a debugger is attached; any nonzero result means true.
 */
#include "platform/Debugger.h"

#include <windows.h>

namespace corvella::platform {

bool Debugger::isPresentBySystem()
{
    return IsDebuggerPresent() != 0;
}

} // namespace corvella::platform
