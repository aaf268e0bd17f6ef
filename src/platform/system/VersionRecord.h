#pragma once

#include "platform/system/FixedFileInfo.h"

#include <optional>
#include <string>

namespace corvella::platform {

// The fixed file information of the named executable's version record; nothing when the file has none or cannot be
// read.
std::optional<FixedFileInfo> readVersionRecord(const std::string& fileName);

} // namespace corvella::platform
