/*
 * A replaceable source of today's local date, by default the system clock's.
 */
#pragma once

#include "platform/system/Replaceable.h"

#include <QDate>

namespace corvella::platform {

class Clock : public Replaceable<Clock>
{
public:
    virtual ~Clock() = default;
    // today's local date.
    virtual QDate today() const;
};

} // namespace corvella::platform
