#include "upgrader/Replacement.h"

#include "digest/Sha256.h"
#include "platform/system/FileSystem.h"
#include "platform/system/FolderFiles.h"
#include "platform/system/HiddenWorkFiles.h"
#include "upgrader/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <tuple>
#include <vector>

namespace corvella::upgrader {

using platform::FolderEntry;
using platform::FolderFile;
using platform::FolderFiles;

namespace {

constexpr std::uint64_t kLongestJournal = 1024 * 1024;
// A file held open elsewhere (on Windows by a virus scanner, or the old program file by another copy of the program)
// is often let go of within moments.
constexpr int kRemoveTries = 3;
constexpr std::chrono::milliseconds kRemovePause{100};

std::string waitingNameOf(const std::string& name)
{
    return name + std::string(kWaitingSuffix);
}

// Whether the open file is a program the system runs: an executable (ELF) or a script with its interpreter line.
bool isProgram(const FolderFile& file)
{
    char start[4] = {};
    const platform::Result<std::size_t> read = file.readAt(0, start, sizeof start);
    const std::size_t count = read ? *read : 0;
    return (count == 4 && std::string_view(start, 4) == "\x7f"
                                                        "ELF") ||
           (count >= 2 && std::string_view(start, 2) == "#!");
}

// The SHA-256 of the open file's bytes from its start, or why reading failed.
platform::Result<std::string> sha256Of(const FolderFile& file)
{
    Sha256Stream hash;
    std::vector<char> block(64 * 1024);
    std::uint64_t offset = 0;
    for (;;) {
        const platform::Result<std::size_t> count = file.readAt(offset, block.data(), block.size());
        if (!count)
            return platform::Result<std::string>::failure(count.reason());
        if (*count == 0)
            return hash.finishHex();
        hash.add(std::string_view(block.data(), *count));
        offset += *count;
    }
}

// Whether `name` in the folder is a regular file of this user with exactly the entry's size and SHA-256.
bool holdsFile(const FolderFiles& folder, const std::string& name, const ManifestEntry& entry)
{
    const platform::Result<FolderFile> file = folder.openForReading(name);
    if (!file)
        return false;
    const platform::Result<FolderEntry> info = file->entry();
    if (!info || info->kind != FolderEntry::Kind::file || !info->ownedByThisUser || info->size != entry.size)
        return false;
    const platform::Result<std::string> digest = sha256Of(*file);
    return digest && *digest == entry.sha256;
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

platform::Result<> removeRetrying(const FolderFiles& folder, const std::string& name)
{
    platform::Result<> removed = folder.remove(name);
    for (int tried = 1; !removed && tried < kRemoveTries; ++tried) {
        std::this_thread::sleep_for(kRemovePause * tried);
        removed = folder.remove(name);
    }
    return removed;
}

// Looks at one file of the update before anything changes: its waiting file must be the verified one, and its place
// must be one a file can take. A backup of an earlier update that the journal lists as left over is removed first.
std::optional<PreparedFile> prepare(const FolderFiles& folder, const std::string& path, const ManifestEntry& entry,
                                    std::vector<std::string>& leftovers, Failure& failure)
{
    const std::string name = waitingNameOf(entry.name);
    failure.file = platform::pathInFolder(path, entry.name);
    platform::Result<FolderFile> file = folder.openForReading(name);
    const platform::Result<FolderEntry> opened =
        file ? file->entry() : platform::Result<FolderEntry>::failure(file.reason());
    if (!opened) {
        failure.reason =
            "its new version " + platform::pathInFolder(path, name) + " cannot be opened: " + opened.reason();
        return std::nullopt;
    }
    // Only files this user made wait here: one another user could put into a shared folder is not ours to install.
    if (opened->kind != FolderEntry::Kind::file || !opened->ownedByThisUser) {
        failure.reason = "its new version " + platform::pathInFolder(path, name) + " is not a file of this user";
        return std::nullopt;
    }
    const platform::Result<std::string> digest = sha256Of(*file);
    if (!digest) {
        failure.reason =
            "its new version " + platform::pathInFolder(path, name) + " cannot be read: " + digest.reason();
        return std::nullopt;
    }
    const platform::Result<std::optional<FolderEntry>> named = folder.entry(name);
    const bool stillNamed = named && *named && (*named)->identity == opened->identity;
    if (opened->size != entry.size || *digest != entry.sha256 || !stillNamed) {
        failure.reason =
            "its new version " + platform::pathInFolder(path, name) + " is not the file the update was verified with";
        return std::nullopt;
    }
    const platform::Result<std::optional<FolderEntry>> found = folder.entry(entry.name);
    if (!found) {
        failure.reason = found.reason();
        return std::nullopt;
    }
    const std::optional<FolderEntry>& predecessor = *found;
    if (predecessor && predecessor->kind == FolderEntry::Kind::folder) {
        failure.reason = "a folder is in its place";
        return std::nullopt;
    }
    const std::string backup = backupNameOf(entry.name);
    const platform::Result<std::optional<FolderEntry>> backupFound = folder.entry(backup);
    if (!backupFound) {
        failure.reason = "its old version cannot be kept: " + platform::pathInFolder(path, backup) +
                         " cannot be looked at: " + backupFound.reason();
        return std::nullopt;
    }
    if (*backupFound) {
        // Only the journal tells an earlier update's backup from a file of the user's, which is not ours to remove.
        const auto leftover = std::find(leftovers.begin(), leftovers.end(), entry.name);
        if (leftover == leftovers.end()) {
            failure.reason = "its old version cannot be kept: " + platform::pathInFolder(path, backup) +
                             " is in the way: move or delete it, then update again";
            return std::nullopt;
        }
        if (const platform::Result<> removed = removeRetrying(folder, backup); !removed) {
            failure.reason = "its old version cannot be kept: " + platform::pathInFolder(path, backup) +
                             ", left by an earlier update, cannot be removed: " + removed.reason();
            return std::nullopt;
        }
        leftovers.erase(leftover);
    }
    // A link's own bits are all set and mean nothing; taking them over would open the new file to everyone.
    const unsigned permissions = predecessor && predecessor->kind != FolderEntry::Kind::link
                                     ? predecessor->permissions
                                     : platform::newFilePermissions(isProgram(*file));
    return PreparedFile{entry, predecessor.has_value(), permissions, opened->identity};
}

// A fresh journal takes its name only where no other journal has it; a journal of this process's replaces its own.
enum class JournalName { fresh, ours };

// Writes the journal under a passing name first, so that a journal is either whole or not there, then names it and
// puts the name on the disk: a power cut after this cannot lose it. `nameTaken` tells that a fresh one found another
// journal in its place.
platform::Result<> writeJournal(const FolderFiles& folder, const Journal& journal, JournalName naming, bool& nameTaken)
{
    const std::string name(kFolderJournalName);
    // A passing name of this process's alone: one upgrader must not write into another one's journal. A killed
    // upgrader's is removed at the program's next start.
    const std::string passing = platform::nextHiddenWorkFileName();
    platform::Result<> written = folder.writeFile(passing, journalText(journal));
    if (written)
        written =
            naming == JournalName::fresh ? folder.addName(passing, name, nameTaken) : folder.rename(passing, name);
    std::ignore = folder.remove(passing);
    folder.sync();
    return written;
}

void removeJournal(const std::string& journalPath)
{
    const platform::Result<FolderFiles> folder = FolderFiles::open(platform::directoryPart(journalPath));
    const platform::Result<> removed =
        folder ? folder->remove(platform::fileNamePart(journalPath)) : platform::Result<>::failure(folder.reason());
    if (!removed)
        report("cannot remove the journal " + journalPath + ": " + removed.reason());
}

void keepLeftover(Journal& journal, const std::string& name)
{
    if (std::find(journal.leftovers.begin(), journal.leftovers.end(), name) == journal.leftovers.end())
        journal.leftovers.push_back(name);
}

// Ends the journal at `journalPath` of an update that is over. The backups it lists as left over are removed; those
// that cannot be stay listed, in a journal of the files' folder that lists nothing else, so that the next start
// removes them and no later update takes them for files of the user's. Without any the journal goes.
void settle(const FolderFiles& folder, const std::string& folderPath, Journal journal, const std::string& journalPath)
{
    std::erase_if(journal.leftovers, [&](const std::string& name) {
        const std::string backup = backupNameOf(name);
        const platform::Result<> removed = removeRetrying(folder, backup);
        if (!removed)
            report("cannot remove " + platform::pathInFolder(folderPath, backup) + ": " + removed.reason() +
                   "; the next start removes it");
        return bool(removed);
    });
    folder.sync();
    const std::string ownJournal = journalPathIn(folderPath);
    if (!journal.leftovers.empty()) {
        journal.files.clear();
        journal.folder.clear();
        bool nameTaken = false;
        if (const platform::Result<> kept = writeJournal(folder, journal, JournalName::ours, nameTaken); !kept) {
            report("cannot keep the journal " + ownJournal + ": " + kept.reason());
            return;
        }
        if (ownJournal == journalPath)
            return;
    }
    removeJournal(journalPath);
}

void removeWaitingFiles(const FolderFiles& folder, const std::vector<JournalEntry>& files)
{
    for (const JournalEntry& entry : files)
        removeIfHolds(folder, waitingNameOf(entry.file.name), entry.file);
}

// Ends a replacement whose files are all in place: the old versions kept for an undo go.
void finish(const FolderFiles& folder, const std::string& folderPath, Journal journal, const std::string& journalPath)
{
    removeWaitingFiles(folder, journal.files);
    for (const JournalEntry& entry : journal.files) {
        if (entry.change == JournalEntry::Change::replaces)
            keepLeftover(journal, entry.file.name);
    }
    settle(folder, folderPath, std::move(journal), journalPath);
}

// Puts back what a replacement changed: each old version under its name again, each file that was new removed, and
// the waiting files of the update gone. Run again on the same journal, it changes nothing more. While an old version
// cannot be put back, its backup is the only copy of it: the journal stays whole, for the next start to try again, and
// the undo is not whole.
bool undo(const FolderFiles& folder, const std::string& folderPath, Journal journal, const std::string& journalPath)
{
    bool allPutBack = true;
    for (const JournalEntry& entry : journal.files) {
        const std::string& name = entry.file.name;
        if (entry.change == JournalEntry::Change::replaces) {
            // Renaming a name onto another name of the same file may change nothing: the backup of a file not yet
            // replaced is then removed as a leftover.
            const platform::Result<std::optional<FolderEntry>> backup = folder.entry(backupNameOf(name));
            const platform::Result<> putBack = !backup   ? platform::Result<>::failure(backup.reason())
                                               : *backup ? folder.rename(backupNameOf(name), name)
                                                         : platform::Result<>::success();
            if (putBack) {
                keepLeftover(journal, name);
            } else {
                report("cannot put back " + platform::pathInFolder(folderPath, name) + ": " + putBack.reason() +
                       "; the next start tries again");
                allPutBack = false;
            }
        } else if (entry.change == JournalEntry::Change::adds) {
            removeIfHolds(folder, name, entry.file);
        }
    }
    removeWaitingFiles(folder, journal.files);
    if (allPutBack)
        settle(folder, folderPath, std::move(journal), journalPath);
    else
        folder.sync();
    return allPutBack;
}

// Puts one prepared file in place; false, with the reason, when it cannot be, or when what took the place is not the
// file that was verified.
bool putInPlace(const FolderFiles& folder, const PreparedFile& file, Failure& failure)
{
    const std::string waiting = waitingNameOf(file.entry.name);
    // The program's own file must stay executable, and a private file private, from the moment it has its name.
    platform::Result<> changed = folder.setPermissions(waiting, file.permissions);
    if (changed)
        changed = folder.rename(waiting, file.entry.name);
    if (!changed) {
        failure.reason = changed.reason();
        return false;
    }
    const platform::Result<std::optional<FolderEntry>> placed = folder.entry(file.entry.name);
    if (!placed) {
        failure.reason = placed.reason();
        return false;
    }
    if (!*placed || (*placed)->identity != file.identity) {
        failure.reason = "its new version changed while it was put in place";
        return false;
    }
    return true;
}

std::optional<std::string> readJournal(const std::string& journalPath)
{
    const std::string name = platform::fileNamePart(journalPath);
    const platform::Result<FolderFiles> folder = FolderFiles::open(platform::directoryPart(journalPath));
    if (!folder) {
        report("cannot read the journal " + journalPath + ": " + folder.reason());
        return std::nullopt;
    }
    const platform::Result<FolderFile> file = folder->openForReading(name);
    if (!file) {
        // No journal: no update was cut short.
        const platform::Result<std::optional<FolderEntry>> there = folder->entry(name);
        if (!there || *there)
            report("cannot read the journal " + journalPath + ": " + file.reason());
        return std::nullopt;
    }
    const platform::Result<std::string> text = platform::readFromStart(*file, kLongestJournal);
    if (!text) {
        report("cannot read the journal " + journalPath + ": " + text.reason());
        return std::nullopt;
    }
    return *text;
}

// The journal at the path, or nothing when there is none or it cannot be read as one.
std::optional<Journal> readParsedJournal(const std::string& journalPath)
{
    const std::optional<std::string> text = readJournal(journalPath);
    return text ? parseJournal(*text) : std::nullopt;
}

} // namespace

bool isWaitingName(std::string_view name)
{
    return name.size() > kWaitingSuffix.size() && name.ends_with(kWaitingSuffix);
}

std::string journalPathIn(const std::string& folder)
{
    return platform::pathInFolder(folder, std::string(kFolderJournalName));
}

std::optional<platform::ProcessIdentity> upgraderUnderWay(const std::string& folder)
{
    const std::optional<Journal> journal = readParsedJournal(journalPathIn(folder));
    if (!journal || journal->upgrader == platform::currentProcess() || !platform::isRunning(journal->upgrader))
        return std::nullopt;
    return journal->upgrader;
}

std::optional<Journal> recordWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files,
                                          Failure& failure)
{
    failure.file = journalPathIn(folder);
    const platform::Result<FolderFiles> opened = FolderFiles::open(folder);
    if (!opened) {
        failure.reason = opened.reason();
        report("cannot install " + failure.file + ": " + failure.reason);
        return std::nullopt;
    }
    Journal journal{platform::currentProcess(), {}, {}, {}};
    for (const ManifestEntry& entry : files)
        journal.files.push_back({entry, JournalEntry::Change::waits});
    bool nameTaken = false;
    platform::Result<> written = writeJournal(*opened, journal, JournalName::fresh, nameTaken);
    if (nameTaken) {
        // The recovery has run: what is still there lists the leftovers of ended updates, or belongs to an update
        // under way or to one that could not be ended.
        const std::optional<Journal> earlier = readParsedJournal(failure.file);
        const bool ended = earlier && !platform::isRunning(earlier->upgrader);
        if (ended && earlier->files.empty()) {
            journal.leftovers = earlier->leftovers;
            written = writeJournal(*opened, journal, JournalName::ours, nameTaken);
        } else {
            written =
                platform::Result<>::failure(ended ? "an earlier update could not be ended; the program's next start "
                                                    "tries again"
                                                  : "another update is being put in place");
        }
    }
    if (!written) {
        failure.reason = written.reason();
        report("cannot install " + failure.file + ": " + failure.reason);
        return std::nullopt;
    }
    return journal;
}

std::optional<Failure> installFiles(const std::string& folder, std::vector<ManifestEntry> files,
                                    const std::string& lastName, const Journal& recorded)
{
    const platform::Result<FolderFiles> opened = FolderFiles::open(folder);
    if (!opened) {
        report("cannot open the folder " + folder + ": " + opened.reason());
        return Failure{folder, opened.reason()};
    }
    std::stable_partition(files.begin(), files.end(),
                          [&lastName](const ManifestEntry& entry) { return entry.name != lastName; });
    Failure failure;
    const auto fail = [&failure] {
        report("cannot install " + failure.file + ": " + failure.reason);
        return std::optional<Failure>(failure);
    };
    const std::string journalPath = journalPathIn(folder);
    std::vector<PreparedFile> prepared;
    Journal journal{recorded.upgrader, {}, {}, recorded.leftovers};
    for (const ManifestEntry& entry : files) {
        const platform::Result<std::optional<FolderEntry>> waiting = opened->entry(waitingNameOf(entry.name));
        if (waiting && !*waiting && holdsFile(*opened, entry.name, entry))
            continue;
        std::optional<PreparedFile> file = prepare(*opened, folder, entry, journal.leftovers, failure);
        if (!file) {
            discardWaitingFiles(folder, files, journal);
            return fail();
        }
        journal.files.push_back(
            {entry, file->replacesExisting ? JournalEntry::Change::replaces : JournalEntry::Change::adds});
        prepared.push_back(std::move(*file));
    }
    bool nameTaken = false;
    if (const platform::Result<> written = writeJournal(*opened, journal, JournalName::ours, nameTaken); !written) {
        failure = {journalPath, written.reason()};
        discardWaitingFiles(folder, files, journal);
        return fail();
    }
    for (const PreparedFile& file : prepared) {
        failure.file = platform::pathInFolder(folder, file.entry.name);
        const platform::Result<> kept = file.replacesExisting
                                            ? opened->addName(file.entry.name, backupNameOf(file.entry.name), nameTaken)
                                            : platform::Result<>::success();
        if (!kept) {
            failure.reason = "its old version cannot be kept: " + kept.reason();
            undo(*opened, folder, journal, journalPath);
            return fail();
        }
    }
    for (const PreparedFile& file : prepared) {
        failure.file = platform::pathInFolder(folder, file.entry.name);
        if (!putInPlace(*opened, file, failure)) {
            undo(*opened, folder, journal, journalPath);
            return fail();
        }
    }
    finish(*opened, folder, journal, journalPath);
    return std::nullopt;
}

void discardWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files,
                         const std::optional<Journal>& journal)
{
    const platform::Result<FolderFiles> opened = FolderFiles::open(folder);
    if (!opened)
        return;
    for (const ManifestEntry& entry : files)
        removeIfHolds(*opened, waitingNameOf(entry.name), entry);
    if (journal)
        settle(*opened, folder, *journal, journalPathIn(folder));
}

namespace {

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
    const std::string folderPath = journal->folder.empty() ? platform::directoryPart(journalPath) : journal->folder;
    const platform::Result<FolderFiles> folder = FolderFiles::open(folderPath);
    if (!folder) {
        report("cannot open the folder " + folderPath + " of the journal " + journalPath + ": " + folder.reason());
        return Recovery::NothingToDo;
    }
    std::vector<JournalEntry> changes;
    std::copy_if(journal->files.begin(), journal->files.end(), std::back_inserter(changes),
                 [](const JournalEntry& entry) { return entry.change != JournalEntry::Change::waits; });
    if (changes.empty()) {
        // Cut short before its first change: only its waiting files, as verified, are left to remove.
        removeWaitingFiles(*folder, journal->files);
        settle(*folder, folderPath, *journal, journalPath);
        return Recovery::NothingToDo;
    }
    const bool allInPlace = std::all_of(changes.begin(), changes.end(), [&folder](const JournalEntry& entry) {
        return holdsFile(*folder, entry.file.name, entry.file);
    });
    if (allInPlace) {
        finish(*folder, folderPath, *journal, journalPath);
        return Recovery::Finished;
    }
    const bool whole = undo(*folder, folderPath, *journal, journalPath);
    report("an update of " + folderPath + " was cut short and " +
           (whole ? "has been undone" : "is undone but for what the next start puts back"));
    return Recovery::Undone;
}

} // namespace

Recovery recoverReplacements(const std::string& programFolder, const std::string& runtimeFolder)
{
    const Recovery among =
        programFolder.empty() ? Recovery::NothingToDo : recoverReplacement(journalPathIn(programFolder));
    const Recovery beside = runtimeFolder.empty()
                                ? Recovery::NothingToDo
                                : recoverReplacement(platform::pathInFolder(runtimeFolder, std::string(kJournalName)));
    if (among == Recovery::Undone || beside == Recovery::Undone)
        return Recovery::Undone;
    return among != Recovery::NothingToDo ? among : beside;
}

} // namespace corvella::upgrader
