#pragma once

#include "platform/system/Replaceable.h"

#include <QDate>

#include <string>

namespace corvella::platform {

class Clock : public Replaceable<Clock>
{
public:
    virtual ~Clock() = default;
    // today's local date.
    virtual QDate today() const;
};

// today's local date as "yyyymmdd".
std::string GetDateStamp();

} // namespace corvella::platform
