#include "platform/system/HiddenWorkFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::platform {

void removeAbandonedWorkFiles(const std::string& folder)
{
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(directory)) {
        const auto writer = hiddenWorkFileWriter(entry->d_name);
        struct stat status;
        if (!writer || ::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const auto touched = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
        // A file that cannot be removed stays for a later split to try; it does not stop this one.
        if (isAbandonedWorkFile(*writer, now - touched))
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

} // namespace corvella::platform
