#pragma once

#include "platform/system/Errors.h"

#include <string>

namespace corvella::platform {

// The input/output error for an errno met while opening or reading `path`, which it concerns.
InOutError inOutErrorFromErrno(int error, const std::string& path);

} // namespace corvella::platform
