#include "platform/SystemFolder.h"

#include <cstdlib>
#include <unistd.h>

namespace corvella::platform {
namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG rules: a relative XDG_DATA_HOME is ignored in favour of the default under HOME.
std::string userDataHome()
{
    const std::string configured = environmentValue("XDG_DATA_HOME");
    if (configured.starts_with('/'))
        return configured;
    const std::string home = environmentValue("HOME");
    return home.empty() ? std::string() : home + "/.local/share";
}

} // namespace

// Only the all-users application-data folder has a counterpart here. A process that may not write the system's
// variable data keeps its shared data with the user instead, so that the program still has a folder of its own.
std::string SystemFolder::path(int csidl) const
{
    if (csidl != kCommonAppDataFolder)
        return {};
    if (::access("/var/lib", W_OK) == 0)
        return "/var/lib";
    return userDataHome();
}

} // namespace corvella::platform
