/*
 * The default clock reads the local date from the system clock.
 */
#include "platform/desktop/Clock.h"

namespace corvella::platform {

QDate Clock::today() const
{
    return QDate::currentDate();
}

} // namespace corvella::platform
