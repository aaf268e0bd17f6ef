#include "platform/system/SystemFolder.h"

#include <cstdlib>
#include <sys/stat.h>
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

std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool isDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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

// Every level made is private to the user, as XDG asks of the folders it names.
void SystemFolder::createWhenUsersOwn(const std::string& folder) const
{
    const std::string target = withoutTrailingSeparators(folder);
    if (target.empty() || target != withoutTrailingSeparators(userDataHome()))
        return;
    for (std::size_t end = target.find('/', 1);; end = target.find('/', end + 1)) {
        const std::string level = target.substr(0, end);
        if (!isDirectory(level) && ::mkdir(level.c_str(), 0700) != 0)
            return;
        if (end == std::string::npos)
            return;
    }
}

} // namespace corvella::platform
