#include "platform/core/Beep.h"

#include <atomic>

namespace corvella::platform {

namespace {

std::atomic<void (*)()> systemSound{nullptr};

} // namespace

// Plays the sound function that was handed over, if one has been. Acquire pairs with the release
// in setSound, so a function stored on another thread is seen complete.
void Beep::play()
{
    if (const auto sound = systemSound.load(std::memory_order_acquire))
        sound();
}

// Passing nullptr makes the beep silent again.
void Beep::setSound(void (*sound)())
{
    systemSound.store(sound, std::memory_order_release);
}

} // namespace corvella::platform
