/*
 * Tells whether a debugger is attached, using the Windows debugger check.
 */
#include "platform/core/Debugger.h"

#include <windows.h>

namespace corvella::platform {

bool Debugger::isPresent() const
{
    return IsDebuggerPresent() != 0;
}

} // namespace corvella::platform
