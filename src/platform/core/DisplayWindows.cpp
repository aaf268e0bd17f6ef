#include "platform/core/Display.h"

namespace corvella::platform {

// The desktop of a Windows session is always there.
bool displayAvailable(int, char**)
{
    return true;
}

} // namespace corvella::platform
