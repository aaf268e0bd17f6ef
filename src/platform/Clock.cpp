#include "Clock.h"

namespace corvella::platform {

namespace {
std::optional<QDate> fixedToday;
}

QDate Today()
{
    return fixedToday.value_or(QDate::currentDate());
}

void SetTodayForTesting(std::optional<QDate> date)
{
    fixedToday = date;
}

} // namespace corvella::platform
