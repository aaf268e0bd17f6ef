#pragma once

#include <QDate>

#include <optional>

namespace corvella::platform {

// today's local date.
QDate today();

// Test seam: a fixed date, or nothing for the real one.
void setTodayForTesting(std::optional<QDate> date);

} // namespace corvella::platform
