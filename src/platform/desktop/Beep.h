#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

// The system's default message beep.
class Beep : public Replaceable<Beep>
{
public:
    virtual ~Beep() = default;
    virtual void play();
};

} // namespace corvella::platform
