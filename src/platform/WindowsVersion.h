#pragma once

#include <optional>

namespace corvella::platform {

// The major number of the running Windows version; 0 when it cannot be read, and on every other system.
int windowsMajorVersion();

// Test seam: from now on the major version is `major`; without one the system answers again.
void setWindowsMajorVersionForTest(std::optional<int> major);

} // namespace corvella::platform
