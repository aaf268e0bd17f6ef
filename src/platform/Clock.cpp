/*
 * Today's date is the fixed test date when one is set, otherwise the system's current date.
 */
#include "platform/Clock.h"

namespace corvella::platform {

namespace {
std::optional<QDate> fixedToday;
}

QDate today()
{
    return fixedToday.value_or(QDate::currentDate());
}

void setTodayForTesting(std::optional<QDate> date)
{
    fixedToday = date;
}

} // namespace corvella::platform
