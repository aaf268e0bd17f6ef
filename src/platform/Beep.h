#pragma once

namespace corvella::platform {

// The system's default message beep.
class Beep
{
public:
    static void play();

    // Test seam: in test mode the beeps are counted instead of sounded.
    static void setTestMode(bool on);
    static int takeCount();
};

} // namespace corvella::platform
