#include "platform/system/HiddenWorkFiles.h"

#include "platform/system/FileSystem.h"

#include <cerrno>
#include <dirent.h>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace corvella::platform {

void removeAbandonedWorkFiles(const std::string& folder)
{
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        const auto writer = hiddenWorkFileProcess(name);
        // Only ESRCH proves the writer gone: EPERM means a running process of another user. A file that cannot be
        // removed stays for a later split to try; it does not stop this one.
        if (writer && *writer <= std::uint64_t(std::numeric_limits<pid_t>::max()) &&
            ::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH)
            ::unlink((folder + kPathSeparator + name).c_str());
    }
    ::closedir(directory);
}

} // namespace corvella::platform
