#pragma once

#include "platform/system/Errors.h"

namespace corvella::platform {

// What a Windows error code (GetLastError()) met while creating or writing a file tells the user.
FileFailure fileFailureFromCode(unsigned long error);

} // namespace corvella::platform
