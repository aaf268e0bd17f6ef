#pragma once

#include "platform/system/ProcessIdentity.h"
#include "upgrader/UpgradeContract.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// One file of a replacement under way: whether a file of its name was there before, kept under its backup name until
// the replacement has ended.
struct JournalEntry
{
    ManifestEntry file;
    bool replacesExisting = false;
    bool operator==(const JournalEntry&) const = default;
};

// What a replacement changes, written before its first change and removed after its last: the upgrader that does it,
// the folder and its files.
struct Journal
{
    platform::ProcessIdentity upgrader;
    std::string folder;
    std::vector<JournalEntry> files;
    bool operator==(const Journal&) const = default;
};

// The journal's text: a first line naming the format, "upgrader ID START", "folder PATH", then a line
// "replace SHA256 SIZE NAME" or "add SHA256 SIZE NAME" a file. Nothing when the folder's path holds a line end.
std::optional<std::string> journalText(const Journal& journal);
std::optional<Journal> parseJournal(std::string_view text);

// The name under which the file a replacement takes the place of is kept until the replacement has ended.
std::string backupNameOf(const std::string& name);

} // namespace corvella::upgrader
