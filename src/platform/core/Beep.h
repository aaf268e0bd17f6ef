#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

// The system's default message beep. Sounding it takes the windows library, which hands its sound over when the
// program's application object is made: a library that shows nothing can beep without reaching Qt Widgets. Until
// then the beep is silent.
class Beep : public Replaceable<Beep>
{
public:
    virtual ~Beep() = default;
    virtual void play();

    static void setSound(void (*sound)());
};

} // namespace corvella::platform
