#pragma once

#include "upgrader/UpgradeContract.h"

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

// Puts the update's files in `folder` in place, all of them or none: NAME.uTMP takes NAME's place for each file, the
// one named `lastName` last, so that the program file takes its place only once the files it needs have theirs.
// Before anything changes every waiting file must be a regular file of this user with its size and SHA-256; every
// other file of the folder stays as it is. What takes an existing file's place keeps that file's permission bits; what
// has no predecessor gets those of any new file, runnable where it is a program. The journal at `journalPath` tells,
// while the files change, what the next recovery must finish or undo. On a failure, reported, whatever was changed is
// undone and the update's waiting files are removed.
std::optional<Failure> installFiles(const std::string& folder, std::vector<ManifestEntry> files,
                                    const std::string& lastName, const std::string& journalPath);

// Removes the waiting files of an update that will not be installed, as far as they are still the verified ones.
void discardWaitingFiles(const std::string& folder, const std::vector<ManifestEntry>& files);

// What the journal at a path told of a replacement cut short, as by the upgrader being killed: nothing (no journal),
// finished (every file was in place already), undone, or left to its upgrader, which still runs.
enum class Recovery { NothingToDo, Finished, Undone, UpgraderRunning };
// Finishes a replacement whose files are all in place, or undoes it, so that a folder never keeps a mix of two
// versions; then removes its journal.
Recovery recoverReplacement(const std::string& journalPath);

} // namespace corvella::upgrader
