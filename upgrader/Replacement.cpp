#include "upgrader/Replacement.h"

#include "upgrader/Report.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvella::upgrader {

namespace {

struct CloseFolder
{
    void operator()(DIR* folder) const { ::closedir(folder); }
};

mode_t newFileMode()
{
    // The mask can only be read by setting it; nothing else in this process creates files meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Names are collected before anything is renamed: a folder read while it changes may show an entry twice or not at
// all.
std::vector<std::string> waitingNamesIn(DIR* folder, const std::string& path, bool& complete)
{
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (!entry)
            break;
        if (isWaitingName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    if (errno != 0) {
        report(withSystemError("cannot read the folder " + path, errno));
        complete = false;
    }
    std::sort(names.begin(), names.end());
    return names;
}

enum class Outcome { Placed, NotWaiting, Failed };

// Links, anything else that is no regular file, and files of other users are not waiting files and stay as they are. A failure is reported.
Outcome replaceWaitingFile(int folder, const std::string& path, const std::string& name, const std::string& finalName)
{
    const std::string waitingPath = path + '/' + name;
    struct stat waiting;
    if (::fstatat(folder, name.c_str(), &waiting, AT_SYMLINK_NOFOLLOW) != 0) {
        report(withSystemError("cannot look at " + waitingPath, errno));
        return Outcome::Failed;
    }
    // Only files this user made wait here: one another user could put into a shared folder is not ours to install.
    if (!S_ISREG(waiting.st_mode) || waiting.st_uid != ::geteuid())
        return Outcome::NotWaiting;
    const std::string finalPath = path + '/' + finalName;
    struct stat predecessor;
    const bool hasPredecessor = ::fstatat(folder, finalName.c_str(), &predecessor, AT_SYMLINK_NOFOLLOW) == 0;
    if (!hasPredecessor && errno != ENOENT) {
        report(withSystemError("cannot look at " + finalPath, errno));
        return Outcome::Failed;
    }
    if (hasPredecessor && S_ISDIR(predecessor.st_mode)) {
        report("cannot put " + waitingPath + " in place: " + finalPath + " is a folder");
        return Outcome::Failed;
    }
    // A link's own bits are all set and mean nothing; taking them over would open the new file to everyone.
    const mode_t mode = hasPredecessor && !S_ISLNK(predecessor.st_mode) ? predecessor.st_mode & 07777 : newFileMode();
    // The program's own file must stay executable, and a private file private, from the moment it has its name.
    if (::fchmodat(folder, name.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0) {
        report(withSystemError("cannot set the permissions of " + waitingPath, errno));
        return Outcome::Failed;
    }
    if (::renameat(folder, name.c_str(), folder, finalName.c_str()) != 0) {
        report(withSystemError("cannot put " + waitingPath + " in place of " + finalPath, errno));
        return Outcome::Failed;
    }
    return Outcome::Placed;
}

} // namespace

bool isWaitingName(std::string_view name)
{
    return name.size() > kWaitingSuffix.size() && name.ends_with(kWaitingSuffix);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

Replacement replaceWaitingFiles(const std::string& folder)
{
    Replacement result;
    const std::unique_ptr<DIR, CloseFolder> listing(::opendir(folder.c_str()));
    if (!listing) {
        report(withSystemError("cannot open the folder " + folder, errno));
        result.complete = false;
        return result;
    }
    for (const std::string& name : waitingNamesIn(listing.get(), folder, result.complete)) {
        std::string finalName = name.substr(0, name.size() - kWaitingSuffix.size());
        const Outcome outcome = replaceWaitingFile(::dirfd(listing.get()), folder, name, finalName);
        if (outcome == Outcome::Failed)
            result.complete = false;
        else if (outcome == Outcome::Placed)
            result.placedNames.push_back(std::move(finalName));
    }
    return result;
}

} // namespace corvella::upgrader
