/*
 * Outside Windows there is no Windows version to read, so the major number is always 0.
 */
#include "platform/system/WindowsVersion.h"

namespace corvella::platform {

int WindowsVersion::majorVersion() const
{
    return 0;
}

} // namespace corvella::platform
