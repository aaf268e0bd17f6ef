#pragma once

#include "contract/UpgradeContract.h"
#include "platform/system/ProcessIdentity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// One file of an update in the journal: still waiting under NAME.uTMP with nothing changed yet, or taking the place of
// a file of its name (kept under its backup name until the replacement has ended), or added where there was none.
struct JournalEntry
{
    enum class Change { waits, replaces, adds };
    ManifestEntry file;
    Change change = Change::waits;
    bool operator==(const JournalEntry&) const = default;
};

// What an update changes in its folder, kept in that folder from the moment the manifest is read until nothing of the
// update is left to end: the upgrader that does it, the files and the names of files whose backup outlived its
// replacement (held open elsewhere) and is still to be removed.
struct Journal
{
    platform::ProcessIdentity upgrader;
    // The folder of the files, named only in a journal of the first format, which was kept beside the upgrader; empty
    // for a journal in the folder itself.
    std::string folder;
    std::vector<JournalEntry> files;
    std::vector<std::string> leftovers;
    bool operator==(const Journal&) const = default;
};

// The journal's text: a first line naming the format, "upgrader ID START", then a line "wait SHA256 SIZE NAME",
// "replace SHA256 SIZE NAME" or "add SHA256 SIZE NAME" a file and "leftover NAME" a backup still to remove. The folder
// is not written: the journal lies in it.
std::string journalText(const Journal& journal);
// The journal in a text of this format or of the first one, which had a line "folder PATH" after the upgrader's and
// neither waiting files nor leftovers; nothing for any other text.
std::optional<Journal> parseJournal(std::string_view text);

// The name under which the file a replacement takes the place of is kept until the replacement has ended.
std::string backupNameOf(const std::string& name);

} // namespace corvella::upgrader
