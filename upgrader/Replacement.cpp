#include "upgrader/Replacement.h"

#include "digest/Sha256.h"
#include "upgrader/Journal.h"
#include "upgrader/Report.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvella::upgrader {

namespace {

constexpr std::uint64_t kLongestJournal = 1024 * 1024;

struct Descriptor
{
    int number;
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }
};

std::string waitingNameOf(const std::string& name)
{
    return name + std::string(kWaitingSuffix);
}

std::string systemText(int error)
{
    return std::strerror(error);
}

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

// The SHA-256 of the open file's bytes from its start, or the errno value of the read that failed.
struct Digest
{
    std::string hex;
    int error = 0;
};
Digest sha256Of(int descriptor)
{
    Sha256Stream hash;
    std::vector<char> block(64 * 1024);
    off_t offset = 0;
    for (;;) {
        const ssize_t count = ::pread(descriptor, block.data(), block.size(), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {{}, errno};
        if (count == 0)
            return {hash.finishHex(), 0};
        hash.add(std::string_view(block.data(), std::size_t(count)));
        offset += count;
    }
}

// Whether `name` in the folder is a regular file of this user with exactly the entry's size and SHA-256.
bool holdsFile(int folder, const std::string& name, const ManifestEntry& entry)
{
    const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    return file.number >= 0 && ::fstat(file.number, &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid() && std::uint64_t(info.st_size) == entry.size &&
           sha256Of(file.number).hex == entry.sha256;
}

void removeIfHolds(int folder, const std::string& name, const ManifestEntry& entry)
{
    if (holdsFile(folder, name, entry))
        ::unlinkat(folder, name.c_str(), 0);
}

// A waiting file found to be the one the manifest describes, with what putting it in place needs.
struct PreparedFile
{
    ManifestEntry entry;
    bool replacesExisting;
    mode_t mode;
    dev_t device;
    ino_t inode;
};

// Looks at one file of the update before anything changes: its waiting file must be the verified one, and its place
// must be one a file can take.
std::optional<PreparedFile> prepare(int folder, const std::string& path, const ManifestEntry& entry, Failure& failure)
{
    const std::string name = waitingNameOf(entry.name);
    failure.file = path + '/' + entry.name;
    const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened;
    if (file.number < 0 || ::fstat(file.number, &opened) != 0) {
        failure.reason = "its new version " + path + '/' + name + " cannot be opened: " + systemText(errno);
        return std::nullopt;
    }
    // Only files this user made wait here: one another user could put into a shared folder is not ours to install.
    if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        failure.reason = "its new version " + path + '/' + name + " is not a file of this user";
        return std::nullopt;
    }
    const Digest digest = sha256Of(file.number);
    if (digest.error != 0) {
        failure.reason = "its new version " + path + '/' + name + " cannot be read: " + systemText(digest.error);
        return std::nullopt;
    }
    struct stat named;
    const bool stillNamed = ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    if (std::uint64_t(opened.st_size) != entry.size || digest.hex != entry.sha256 || !stillNamed) {
        failure.reason = "its new version " + path + '/' + name + " is not the file the update was verified with";
        return std::nullopt;
    }
    struct stat predecessor;
    const bool replacesExisting = ::fstatat(folder, entry.name.c_str(), &predecessor, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacesExisting && errno != ENOENT) {
        failure.reason = systemText(errno);
        return std::nullopt;
    }
    if (replacesExisting && S_ISDIR(predecessor.st_mode)) {
        failure.reason = "a folder is in its place";
        return std::nullopt;
    }
    struct stat backup;
    if (::fstatat(folder, backupNameOf(entry.name).c_str(), &backup, AT_SYMLINK_NOFOLLOW) == 0) {
        failure.reason = "its old version cannot be kept: " + path + '/' + backupNameOf(entry.name) + " is in the way";
        return std::nullopt;
    }
    // A link's own bits are all set and mean nothing; taking them over would open the new file to everyone.
    const mode_t mode = replacesExisting && !S_ISLNK(predecessor.st_mode) ? predecessor.st_mode & 07777
                                                                          : newFileMode(isProgram(file.number));
    return PreparedFile{entry, replacesExisting, mode, opened.st_dev, opened.st_ino};
}

// Writes the journal under a passing name first, so that a journal is either whole or not there, and gives it its name
// only where no other replacement's journal has it.
bool writeJournal(const std::string& journalPath, const Journal& journal, Failure& failure)
{
    failure.file = journalPath;
    const std::optional<std::string> text = journalText(journal);
    if (!text) {
        failure.reason = "the folder's name holds a line end";
        return false;
    }
    const std::string passing = journalPath + ".new";
    bool written = false;
    {
        const Descriptor file(
            ::open(passing.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        written = file.number >= 0 && ::write(file.number, text->data(), text->size()) == ssize_t(text->size()) &&
                  ::fsync(file.number) == 0;
    }
    const bool named = written && ::link(passing.c_str(), journalPath.c_str()) == 0;
    const int error = errno;
    ::unlink(passing.c_str());
    if (!named) {
        failure.reason = error == EEXIST ? "another update is being put in place" : systemText(error);
        return false;
    }
    return true;
}

void removeJournal(const std::string& journalPath)
{
    if (::unlink(journalPath.c_str()) != 0 && errno != ENOENT)
        report(withSystemError("cannot remove the journal " + journalPath, errno));
}

// Ends a replacement whose files are all in place: the old versions kept for an undo go.
void finish(int folder, const Journal& journal, const std::string& journalPath)
{
    for (const JournalEntry& entry : journal.files) {
        if (entry.replacesExisting)
            ::unlinkat(folder, backupNameOf(entry.file.name).c_str(), 0);
        removeIfHolds(folder, waitingNameOf(entry.file.name), entry.file);
    }
    ::fsync(folder);
    removeJournal(journalPath);
}

// Puts back what a replacement changed: each old version under its name again, each file that was new removed, and
// the waiting files of the update gone. Run again on the same journal, it changes nothing more.
void undo(int folder, const Journal& journal, const std::string& journalPath)
{
    for (const JournalEntry& entry : journal.files) {
        const std::string& name = entry.file.name;
        if (entry.replacesExisting) {
            const std::string backup = backupNameOf(name);
            // Renaming a name onto another name of the same file changes nothing: the backup of a file not yet
            // replaced is then removed below.
            if (::renameat(folder, backup.c_str(), folder, name.c_str()) != 0 && errno != ENOENT)
                report(withSystemError("cannot put back " + journal.folder + '/' + name, errno));
            ::unlinkat(folder, backup.c_str(), 0);
        } else {
            removeIfHolds(folder, name, entry.file);
        }
        removeIfHolds(folder, waitingNameOf(name), entry.file);
    }
    ::fsync(folder);
    removeJournal(journalPath);
}

// Puts one prepared file in place; false, with the reason, when it cannot be, or when what took the place is not the
// file that was verified.
bool putInPlace(int folder, const PreparedFile& file, Failure& failure)
{
    const std::string waiting = waitingNameOf(file.entry.name);
    // The program's own file must stay executable, and a private file private, from the moment it has its name.
    struct stat placed;
    if (::fchmodat(folder, waiting.c_str(), file.mode, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::renameat(folder, waiting.c_str(), folder, file.entry.name.c_str()) != 0 ||
        ::fstatat(folder, file.entry.name.c_str(), &placed, AT_SYMLINK_NOFOLLOW) != 0) {
        failure.reason = systemText(errno);
        return false;
    }
    if (placed.st_dev != file.device || placed.st_ino != file.inode) {
        failure.reason = "its new version changed while it was put in place";
        return false;
    }
    return true;
}

std::optional<std::string> readJournal(const std::string& journalPath)
{
    const Descriptor file(::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.number < 0) {
        if (errno != ENOENT)
            report(withSystemError("cannot read the journal " + journalPath, errno));
        return std::nullopt;
    }
    std::string text;
    char block[4096];
    ssize_t count;
    while ((count = ::read(file.number, block, sizeof block)) > 0 && text.size() < kLongestJournal)
        text.append(block, std::size_t(count));
    return text;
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

std::optional<Failure> installFiles(const std::string& folder, std::vector<ManifestEntry> files,
                                    const std::string& lastName, const std::string& journalPath)
{
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.number < 0) {
        Failure failure{folder, systemText(errno)};
        report("cannot open the folder " + failure.file + ": " + failure.reason);
        return failure;
    }
    std::stable_partition(files.begin(), files.end(),
                          [&lastName](const ManifestEntry& entry) { return entry.name != lastName; });
    Failure failure;
    const auto fail = [&failure] {
        report("cannot install " + failure.file + ": " + failure.reason);
        return std::optional<Failure>(failure);
    };
    std::vector<PreparedFile> prepared;
    Journal journal{platform::currentProcess(), folder, {}};
    for (const ManifestEntry& entry : files) {
        std::optional<PreparedFile> file = prepare(opened.number, folder, entry, failure);
        if (!file) {
            discardWaitingFiles(folder, files);
            return fail();
        }
        journal.files.push_back({entry, file->replacesExisting});
        prepared.push_back(std::move(*file));
    }
    if (!writeJournal(journalPath, journal, failure)) {
        discardWaitingFiles(folder, files);
        return fail();
    }
    for (const PreparedFile& file : prepared) {
        failure.file = folder + '/' + file.entry.name;
        const std::string backup = backupNameOf(file.entry.name);
        if (file.replacesExisting &&
            ::linkat(opened.number, file.entry.name.c_str(), opened.number, backup.c_str(), 0) != 0) {
            failure.reason = "its old version cannot be kept: " + systemText(errno);
            undo(opened.number, journal, journalPath);
            return fail();
        }
    }
    for (const PreparedFile& file : prepared) {
        failure.file = folder + '/' + file.entry.name;
        if (!putInPlace(opened.number, file, failure)) {
            undo(opened.number, journal, journalPath);
            return fail();
        }
    }
    finish(opened.number, journal, journalPath);
    return std::nullopt;
}

void discardWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files)
{
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.number < 0)
        return;
    for (const ManifestEntry& entry : files)
        removeIfHolds(opened.number, waitingNameOf(entry.name), entry);
}

Recovery recoverReplacement(const std::string& journalPath)
{
    const std::optional<std::string> text = readJournal(journalPath);
    if (!text)
        return Recovery::NothingToDo;
    const std::optional<Journal> journal = parseJournal(*text);
    if (!journal) {
        // Journals are written whole or not at all; this one is no journal of ours, and tells nothing.
        report("the journal " + journalPath + " cannot be read as one; it is removed");
        removeJournal(journalPath);
        return Recovery::NothingToDo;
    }
    if (platform::isRunning(journal->upgrader))
        return Recovery::UpgraderRunning;
    const Descriptor folder(::open(journal->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number < 0) {
        report(withSystemError("cannot open the folder " + journal->folder + " of the journal " + journalPath, errno));
        return Recovery::NothingToDo;
    }
    const bool allInPlace =
        std::all_of(journal->files.begin(), journal->files.end(), [&folder](const JournalEntry& entry) {
            return holdsFile(folder.number, entry.file.name, entry.file);
        });
    if (allInPlace) {
        finish(folder.number, *journal, journalPath);
        return Recovery::Finished;
    }
    undo(folder.number, *journal, journalPath);
    report("an update of " + journal->folder + " was cut short and has been undone");
    return Recovery::Undone;
}

} // namespace corvella::upgrader
