/*
 * Takes the local date from Clock::instance(), so a replaced clock also controls the date stamp.
 */
#include "platform/core/Clock.h"

namespace corvella::platform {

QDate Clock::today() const
{
    return QDate::currentDate();
}

std::string GetDateStamp()
{
    // Year, month and day are zero-padded to eight digits, so stamps sort by date when compared as
    // text.
    return Clock::instance().today().toString(QStringLiteral("yyyyMMdd")).toStdString();
}

} // namespace corvella::platform
