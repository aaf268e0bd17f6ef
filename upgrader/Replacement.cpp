#include "upgrader/Replacement.h"

#include "protect/UpdateSignature.h"
#include "upgrader/Report.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvella::upgrader {

namespace {

struct CloseDescriptor
{
    int descriptor;
    ~CloseDescriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

// Whether the open file is a program the system runs: an executable (ELF) or a script with its interpreter line.
bool isProgram(int descriptor)
{
    char start[4] = {};
    const ssize_t count = ::pread(descriptor, start, sizeof start, 0);
    return (count == 4 && std::string_view(start, 4) == "\x7f"
                                                        "ELF") ||
           (count >= 2 && std::string_view(start, 2) == "#!");
}

// The permission bits of a file that replaces none: those any new file gets, and runnable where it is a program, as a
// new program of an update must be.
mode_t newFileMode(bool program)
{
    // The mask can only be read by setting it; nothing else in this process creates files meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return (program ? 0777 : 0666) & ~mask;
}

// The SHA-256 of the open file's bytes from its start; nothing, reported, when it cannot be read.
std::optional<std::string> sha256Of(int descriptor, const std::string& path)
{
    Sha256Stream hash;
    std::vector<char> block(64 * 1024);
    off_t offset = 0;
    for (;;) {
        const ssize_t count = ::pread(descriptor, block.data(), block.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            report(withSystemError("cannot read " + path, errno));
            return std::nullopt;
        }
        if (count == 0)
            return hash.finishHex();
        hash.add(std::string_view(block.data(), std::size_t(count)));
        offset += count;
    }
}

// What is known of a waiting file that is the one the manifest describes.
struct VerifiedFile
{
    bool program;
};

// Whether the waiting file is the one the manifest describes: a regular file of this user, with its size and digest,
// still under its waiting name once read. Anything else is reported and stays where it is.
std::optional<VerifiedFile> verifiedWaitingFile(int folder, const std::string& waitingPath, const std::string& name,
                                                const ManifestEntry& entry)
{
    const CloseDescriptor file{::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.descriptor < 0) {
        report(withSystemError("cannot open the update's file " + waitingPath, errno));
        return std::nullopt;
    }
    struct stat opened;
    if (::fstat(file.descriptor, &opened) != 0) {
        report(withSystemError("cannot look at " + waitingPath, errno));
        return std::nullopt;
    }
    // Only files this user made wait here: one another user could put into a shared folder is not ours to install.
    if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        report(waitingPath + " is not a file of this user; it is not installed");
        return std::nullopt;
    }
    const std::optional<std::string> digest = sha256Of(file.descriptor, waitingPath);
    if (!digest)
        return std::nullopt;
    struct stat named;
    const bool stillNamed = ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    if (std::uint64_t(opened.st_size) != entry.size || *digest != entry.sha256 || !stillNamed) {
        report(waitingPath + " is not the file the update was verified with; it is not installed");
        return std::nullopt;
    }
    return VerifiedFile{isProgram(file.descriptor)};
}

// Puts the verified waiting file in place of its final name. A failure is reported.
bool replaceWaitingFile(int folder, const std::string& path, const ManifestEntry& entry)
{
    const std::string name = entry.name + std::string(kWaitingSuffix);
    const std::string waitingPath = path + '/' + name;
    const std::optional<VerifiedFile> verified = verifiedWaitingFile(folder, waitingPath, name, entry);
    if (!verified)
        return false;
    const std::string finalPath = path + '/' + entry.name;
    struct stat predecessor;
    const bool hasPredecessor = ::fstatat(folder, entry.name.c_str(), &predecessor, AT_SYMLINK_NOFOLLOW) == 0;
    if (!hasPredecessor && errno != ENOENT) {
        report(withSystemError("cannot look at " + finalPath, errno));
        return false;
    }
    if (hasPredecessor && S_ISDIR(predecessor.st_mode)) {
        report("cannot put " + waitingPath + " in place: " + finalPath + " is a folder");
        return false;
    }
    // A link's own bits are all set and mean nothing; taking them over would open the new file to everyone.
    const mode_t mode =
        hasPredecessor && !S_ISLNK(predecessor.st_mode) ? predecessor.st_mode & 07777 : newFileMode(verified->program);
    // The program's own file must stay executable, and a private file private, from the moment it has its name.
    if (::fchmodat(folder, name.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0) {
        report(withSystemError("cannot set the permissions of " + waitingPath, errno));
        return false;
    }
    if (::renameat(folder, name.c_str(), folder, entry.name.c_str()) != 0) {
        report(withSystemError("cannot put " + waitingPath + " in place of " + finalPath, errno));
        return false;
    }
    return true;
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

Replacement replaceWaitingFiles(const std::string& folder, std::vector<ManifestEntry> entries,
                                const std::string& lastName)
{
    Replacement result;
    const CloseDescriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (opened.descriptor < 0) {
        report(withSystemError("cannot open the folder " + folder, errno));
        result.complete = false;
        return result;
    }
    std::stable_partition(entries.begin(), entries.end(),
                          [&lastName](const ManifestEntry& entry) { return entry.name != lastName; });
    for (const ManifestEntry& entry : entries) {
        if (replaceWaitingFile(opened.descriptor, folder, entry))
            result.placedNames.push_back(entry.name);
        else
            result.complete = false;
    }
    return result;
}

} // namespace corvella::upgrader
