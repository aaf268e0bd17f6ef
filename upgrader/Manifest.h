#pragma once

#include "contract/UpgradeContract.h"
#include "upgrader/Replacement.h"

#include <optional>
#include <string>

namespace corvella::upgrader {

// The folder of this upgrader, where the program wrote the manifest beside it, only the user can write, and the
// outcome is kept.
std::string ownFolder();

// The manifest at `path`. A manifest that is missing or cannot be read is reported and gives nothing, with the reason
// in `failure`.
std::optional<Manifest> readManifest(const std::string& path, Failure& failure);
// Removes the manifest at `path`, if it is there: it belongs to one run.
void removeManifest(const std::string& path);

// Writes the outcome at `path` for the program's next start; a failure is reported.
void leaveOutcome(const std::string& path, const Outcome& outcome);

} // namespace corvella::upgrader
