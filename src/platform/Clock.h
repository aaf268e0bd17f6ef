#pragma once

#include <QDate>

#include <optional>

namespace corvella::platform {

// Today's local date.
QDate Today();

// Test seam: a fixed date, or nothing for the real one.
void SetTodayForTesting(std::optional<QDate> date);

} // namespace corvella::platform
