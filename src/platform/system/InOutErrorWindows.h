#pragma once

#include "platform/system/Errors.h"

namespace corvella::platform {

// The input/output error for a Windows error code met while opening or reading a file.
InOutError inOutErrorFromCode(unsigned long error);

} // namespace corvella::platform
