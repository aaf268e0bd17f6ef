#pragma once

#include <optional>
#include <string>

namespace corvella::platform {

// The number the system gives the all-users application-data folder among its special folders.
constexpr int kCommonAppDataFolder = 35;

// The special folder numbered `csidl` as the system gives it, normally without a trailing separator; empty when the
// system has none.
std::string specialFolderPath(int csidl);

// Test seam: from now on every special folder is `path`, an empty path meaning the system has none. Without a path the
// system answers again.
void setSpecialFolderForTest(const std::optional<std::string>& path);

} // namespace corvella::platform
