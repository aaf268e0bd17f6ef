#include "upgrader/Replacement.h"

#include "digest/Sha256.h"
#include "platform/system/FileSystem.h"
#include "platform/system/FolderFiles.h"
#include "upgrader/Journal.h"
#include "upgrader/Report.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace corvella::upgrader {

using platform::FolderEntry;
using platform::FolderFile;
using platform::FolderFiles;

namespace {

constexpr std::uint64_t kLongestJournal = 1024 * 1024;

std::string waitingNameOf(const std::string& name)
{
    return name + std::string(kWaitingSuffix);
}

std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder + platform::kPathSeparator + name;
}

// Whether the open file is a program the system runs: an executable (ELF) or a script with its interpreter line.
bool isProgram(const FolderFile& file)
{
    char start[4] = {};
    std::string reason;
    const std::size_t count = file.readAt(0, start, sizeof start, reason).value_or(0);
    return (count == 4 && std::string_view(start, 4) == "\x7f"
                                                        "ELF") ||
           (count >= 2 && std::string_view(start, 2) == "#!");
}

// The SHA-256 of the open file's bytes from its start, or nothing, with the reason, when reading fails.
std::optional<std::string> sha256Of(const FolderFile& file, std::string& reason)
{
    Sha256Stream hash;
    std::vector<char> block(64 * 1024);
    std::uint64_t offset = 0;
    for (;;) {
        const std::optional<std::size_t> count = file.readAt(offset, block.data(), block.size(), reason);
        if (!count)
            return std::nullopt;
        if (*count == 0)
            return hash.finishHex();
        hash.add(std::string_view(block.data(), *count));
        offset += *count;
    }
}

// Whether `name` in the folder is a regular file of this user with exactly the entry's size and SHA-256.
bool holdsFile(const FolderFiles& folder, const std::string& name, const ManifestEntry& entry)
{
    std::string reason;
    const std::optional<FolderFile> file = folder.openForReading(name, reason);
    const std::optional<FolderEntry> info = file ? file->entry(reason) : std::nullopt;
    return info && info->kind == FolderEntry::Kind::file && info->ownedByThisUser && info->size == entry.size &&
           sha256Of(*file, reason) == entry.sha256;
}

void removeIfHolds(const FolderFiles& folder, const std::string& name, const ManifestEntry& entry)
{
    if (holdsFile(folder, name, entry))
        std::ignore = folder.remove(name);
}

// A waiting file found to be the one the manifest describes, with what putting it in place needs.
struct PreparedFile
{
    ManifestEntry entry;
    bool replacesExisting;
    unsigned permissions;
    platform::FileIdentity identity;
};

// Looks at one file of the update before anything changes: its waiting file must be the verified one, and its place
// must be one a file can take.
std::optional<PreparedFile> prepare(const FolderFiles& folder, const std::string& path, const ManifestEntry& entry,
                                    Failure& failure)
{
    const std::string name = waitingNameOf(entry.name);
    failure.file = inFolder(path, entry.name);
    std::string reason;
    const std::optional<FolderFile> file = folder.openForReading(name, reason);
    const std::optional<FolderEntry> opened = file ? file->entry(reason) : std::nullopt;
    if (!opened) {
        failure.reason = "its new version " + inFolder(path, name) + " cannot be opened: " + reason;
        return std::nullopt;
    }
    // Only files this user made wait here: one another user could put into a shared folder is not ours to install.
    if (opened->kind != FolderEntry::Kind::file || !opened->ownedByThisUser) {
        failure.reason = "its new version " + inFolder(path, name) + " is not a file of this user";
        return std::nullopt;
    }
    const std::optional<std::string> digest = sha256Of(*file, reason);
    if (!digest) {
        failure.reason = "its new version " + inFolder(path, name) + " cannot be read: " + reason;
        return std::nullopt;
    }
    const std::optional<FolderEntry> named = folder.entry(name, reason);
    const bool stillNamed = named && named->identity == opened->identity;
    if (opened->size != entry.size || *digest != entry.sha256 || !stillNamed) {
        failure.reason = "its new version " + inFolder(path, name) + " is not the file the update was verified with";
        return std::nullopt;
    }
    const std::optional<FolderEntry> predecessor = folder.entry(entry.name, reason);
    if (!predecessor && !reason.empty()) {
        failure.reason = reason;
        return std::nullopt;
    }
    if (predecessor && predecessor->kind == FolderEntry::Kind::folder) {
        failure.reason = "a folder is in its place";
        return std::nullopt;
    }
    if (folder.entry(backupNameOf(entry.name), reason)) {
        failure.reason =
            "its old version cannot be kept: " + inFolder(path, backupNameOf(entry.name)) + " is in the way";
        return std::nullopt;
    }
    // A link's own bits are all set and mean nothing; taking them over would open the new file to everyone.
    const unsigned permissions = predecessor && predecessor->kind != FolderEntry::Kind::link
                                     ? predecessor->permissions
                                     : platform::newFilePermissions(isProgram(*file));
    return PreparedFile{entry, predecessor.has_value(), permissions, opened->identity};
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
    const std::optional<FolderFiles> folder = FolderFiles::open(platform::directoryPart(journalPath), failure.reason);
    if (!folder)
        return false;
    const std::string name = platform::fileNamePart(journalPath);
    const std::string passing = name + ".new";
    bool nameTaken = false;
    platform::Result written = folder->writeFile(passing, *text);
    if (written)
        written = folder->addName(passing, name, nameTaken);
    std::ignore = folder->remove(passing);
    if (!written) {
        failure.reason = nameTaken ? "another update is being put in place" : written.reason();
        return false;
    }
    return true;
}

void removeJournal(const std::string& journalPath)
{
    std::string reason;
    const std::optional<FolderFiles> folder = FolderFiles::open(platform::directoryPart(journalPath), reason);
    const platform::Result removed =
        folder ? folder->remove(platform::fileNamePart(journalPath)) : platform::Result::failure(reason);
    if (!removed)
        report("cannot remove the journal " + journalPath + ": " + removed.reason());
}

// Ends a replacement whose files are all in place: the old versions kept for an undo go.
void finish(const FolderFiles& folder, const Journal& journal, const std::string& journalPath)
{
    for (const JournalEntry& entry : journal.files) {
        if (entry.replacesExisting)
            std::ignore = folder.remove(backupNameOf(entry.file.name));
        removeIfHolds(folder, waitingNameOf(entry.file.name), entry.file);
    }
    folder.sync();
    removeJournal(journalPath);
}

// Puts back what a replacement changed: each old version under its name again, each file that was new removed, and
// the waiting files of the update gone. Run again on the same journal, it changes nothing more.
void undo(const FolderFiles& folder, const Journal& journal, const std::string& journalPath)
{
    for (const JournalEntry& entry : journal.files) {
        const std::string& name = entry.file.name;
        if (entry.replacesExisting) {
            const std::string backup = backupNameOf(name);
            std::string missing;
            // Renaming a name onto another name of the same file may change nothing: the backup of a file not yet
            // replaced is then removed below.
            if (folder.entry(backup, missing)) {
                if (const platform::Result putBack = folder.rename(backup, name); !putBack)
                    report("cannot put back " + inFolder(journal.folder, name) + ": " + putBack.reason());
            }
            std::ignore = folder.remove(backup);
        } else {
            removeIfHolds(folder, name, entry.file);
        }
        removeIfHolds(folder, waitingNameOf(name), entry.file);
    }
    folder.sync();
    removeJournal(journalPath);
}

// Puts one prepared file in place; false, with the reason, when it cannot be, or when what took the place is not the
// file that was verified.
bool putInPlace(const FolderFiles& folder, const PreparedFile& file, Failure& failure)
{
    const std::string waiting = waitingNameOf(file.entry.name);
    // The program's own file must stay executable, and a private file private, from the moment it has its name.
    platform::Result changed = folder.setPermissions(waiting, file.permissions);
    if (changed)
        changed = folder.rename(waiting, file.entry.name);
    if (!changed) {
        failure.reason = changed.reason();
        return false;
    }
    std::string reason;
    const std::optional<FolderEntry> placed = folder.entry(file.entry.name, reason);
    if (!placed) {
        failure.reason = reason;
        return false;
    }
    if (placed->identity != file.identity) {
        failure.reason = "its new version changed while it was put in place";
        return false;
    }
    return true;
}

std::optional<std::string> readJournal(const std::string& journalPath)
{
    const std::string name = platform::fileNamePart(journalPath);
    std::string reason;
    const std::optional<FolderFiles> folder = FolderFiles::open(platform::directoryPart(journalPath), reason);
    const std::optional<FolderFile> file = folder ? folder->openForReading(name, reason) : std::nullopt;
    if (!file) {
        // No journal: no replacement was cut short.
        std::string missing;
        if (!folder || folder->entry(name, missing) || !missing.empty())
            report("cannot read the journal " + journalPath + ": " + reason);
        return std::nullopt;
    }
    const std::optional<std::string> text = platform::readFromStart(*file, kLongestJournal, reason);
    if (!text)
        report("cannot read the journal " + journalPath + ": " + reason);
    return text;
}

} // namespace

bool isWaitingName(std::string_view name)
{
    return name.size() > kWaitingSuffix.size() && name.ends_with(kWaitingSuffix);
}

std::optional<Failure> installFiles(const std::string& folder, std::vector<ManifestEntry> files,
                                    const std::string& lastName, const std::string& journalPath)
{
    std::string reason;
    const std::optional<FolderFiles> opened = FolderFiles::open(folder, reason);
    if (!opened) {
        report("cannot open the folder " + folder + ": " + reason);
        return Failure{folder, reason};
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
        std::optional<PreparedFile> file = prepare(*opened, folder, entry, failure);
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
        failure.file = inFolder(folder, file.entry.name);
        bool nameTaken = false;
        const platform::Result kept = file.replacesExisting
                                          ? opened->addName(file.entry.name, backupNameOf(file.entry.name), nameTaken)
                                          : platform::Result::success();
        if (!kept) {
            failure.reason = "its old version cannot be kept: " + kept.reason();
            undo(*opened, journal, journalPath);
            return fail();
        }
    }
    for (const PreparedFile& file : prepared) {
        failure.file = inFolder(folder, file.entry.name);
        if (!putInPlace(*opened, file, failure)) {
            undo(*opened, journal, journalPath);
            return fail();
        }
    }
    finish(*opened, journal, journalPath);
    return std::nullopt;
}

void discardWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files)
{
    std::string reason;
    const std::optional<FolderFiles> opened = FolderFiles::open(folder, reason);
    if (!opened)
        return;
    for (const ManifestEntry& entry : files)
        removeIfHolds(*opened, waitingNameOf(entry.name), entry);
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
    std::string reason;
    const std::optional<FolderFiles> folder = FolderFiles::open(journal->folder, reason);
    if (!folder) {
        report("cannot open the folder " + journal->folder + " of the journal " + journalPath + ": " + reason);
        return Recovery::NothingToDo;
    }
    const bool allInPlace =
        std::all_of(journal->files.begin(), journal->files.end(),
                    [&folder](const JournalEntry& entry) { return holdsFile(*folder, entry.file.name, entry.file); });
    if (allInPlace) {
        finish(*folder, *journal, journalPath);
        return Recovery::Finished;
    }
    undo(*folder, *journal, journalPath);
    report("an update of " + journal->folder + " was cut short and has been undone");
    return Recovery::Undone;
}

} // namespace corvella::upgrader
