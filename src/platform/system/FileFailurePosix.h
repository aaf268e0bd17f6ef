#pragma once

#include "platform/system/Errors.h"

namespace corvella::platform {

// What an errno met while creating or writing a file tells the user.
FileFailure fileFailureFromErrno(int error);

} // namespace corvella::platform
