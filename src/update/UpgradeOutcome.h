#pragma once

#include "contract/UpgradeContract.h"

#include <QString>

#include <optional>

namespace corvella {

// What became of the last update, once, at the program's start: a replacement that was cut short is finished or
// undone first (and then is the news), otherwise the outcome the upgrader left is taken. Nothing when there is no
// news.
std::optional<upgrader::Outcome> takeUpgradeOutcome();

// The outcome told in the update texts' language; whether it is an error.
QString outcomeMessage(const upgrader::Outcome& outcome);
bool isFailure(const upgrader::Outcome& outcome);

} // namespace corvella
