#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

class WindowsVersion : public Replaceable<WindowsVersion>
{
public:
    virtual ~WindowsVersion() = default;
    // The major number of the running Windows version; 0 when it cannot be read, and on every other system.
    virtual int majorVersion() const;
};

} // namespace corvella::platform
