/*
 * Sounds the system beep, or in test mode counts beeps instead; takeCount returns the count and
 * resets it to zero.
 */
#include "platform/Beep.h"

#include <QApplication>

#include <utility>

namespace corvella::platform {

namespace {
bool testMode = false;
int count = 0;
} // namespace

void Beep::play()
{
    if (testMode)
        ++count;
    else
        QApplication::beep();
}

void Beep::setTestMode(bool on)
{
    testMode = on;
    count = 0;
}

int Beep::takeCount()
{
    return std::exchange(count, 0);
}

} // namespace corvella::platform
