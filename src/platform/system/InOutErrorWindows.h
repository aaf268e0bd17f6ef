#pragma once

#include "platform/system/Errors.h"

#include <string>

namespace corvella::platform {

// The input/output error for a Windows error code met while opening or reading `path`, which it concerns.
InOutError inOutErrorFromCode(unsigned long error, const std::string& path);

} // namespace corvella::platform
