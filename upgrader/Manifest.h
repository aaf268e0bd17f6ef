#pragma once

#include "upgrader/UpgradeContract.h"

#include <string>
#include <vector>

namespace corvella::upgrader {

// The manifest the program wrote beside this upgrader, in the folder only the user can write.
std::string ownManifestPath();

// The entries of the manifest at `path`, which is then removed: it belongs to one run. A manifest that is missing or
// cannot be read is reported and holds nothing, so nothing is installed; `complete` then becomes false.
std::vector<ManifestEntry> takeManifest(const std::string& path, bool& complete);

} // namespace corvella::upgrader
