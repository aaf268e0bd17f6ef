#pragma once

#include "contract/UpgradeContract.h"
#include "upgrader/Journal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// Whether a file name (not a path) is NAME.uTMP with a NAME.
bool isWaitingName(std::string_view name);

// Why an update did not go in: the file that could not be put in place, and the reason.
struct Failure
{
    std::string file;
    std::string reason;
};

// The journal of an update of the files in `folder`, which lies among them.
std::string journalPathIn(const std::string& folder);

// The upgrader of another copy of the program whose journal lies in `folder` and which still runs, if any.
std::optional<platform::ProcessIdentity> upgraderUnderWay(const std::string& folder);

// Lists the update's waiting files in the journal of `folder`, on the disk before anything else happens, so that the
// next recovery removes them should this upgrader end before it has put them in place. A journal that only lists the
// leftover backups of ended updates is taken over with them. Nothing, with the failure reported, while another
// upgrader's journal is there or one whose update could not be ended.
std::optional<Journal> recordWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files,
                                          Failure& failure);

// Puts the update's files in `folder` in place, all of them or none: NAME.uTMP takes NAME's place for each file, the
// one named `lastName` last, so that the program file takes its place only once the files it needs have theirs.
// A file whose waiting file is gone while its place holds exactly the verified bytes was put there by the upgrader of
// another copy of the program that took the same update, and needs nothing more.
// Before anything changes every waiting file must be a regular file of this user with its size and SHA-256; every
// other file of the folder stays as it is. What takes an existing file's place keeps that file's permission bits; what
// has no predecessor gets those of any new file, runnable where it is a program. `journal`, as recordWaitingFiles
// gave it, tells while the files change what the next recovery must finish or undo. On a failure, reported, whatever
// was changed is undone and the update's waiting files are removed.
std::optional<Failure> installFiles(const std::string& folder, std::vector<ManifestEntry> files,
                                    const std::string& lastName, const Journal& journal);

// Removes the waiting files of an update that will not be installed, as far as they are still the verified ones, and
// then its journal, when there is one of its own.
void discardWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files,
                         const std::optional<Journal>& journal);

// What a journal told of an update cut short, as by the upgrader being killed: nothing (no journal, or no file had
// changed yet), finished (every file was in place already), undone, or left to its upgrader, which still runs.
enum class Recovery { NothingToDo, Finished, Undone, UpgraderRunning };
// Ends what an update cut short left in the program's folder, and then what one under an earlier version left, which
// kept its journal beside the upgrader in the runtime folder (either folder may be empty: not known). A replacement
// whose files are all in place is finished, any other undone, so that a folder never keeps a mix of two versions, and
// the waiting files of an update that changed nothing yet are removed; then the journal goes, or keeps the backups that
// could not be removed. An undone replacement is told first.
Recovery recoverReplacements(const std::string& programFolder, const std::string& runtimeFolder);

} // namespace corvella::upgrader
