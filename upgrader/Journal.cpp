/*
 * Writes and reads the upgrader's journal. It holds a header line, a line for the upgrader
 * process, one keyed line per file change, and leftover names. journalText always writes the
 * second format. parseJournal also accepts the first format, which has a folder line after the
 * upgrader line and no wait or leftover lines. Any line that does not fit makes the whole parse
 * return nothing rather than a partial journal.
 */
#include "upgrader/Journal.h"

#include <algorithm>
#include <iterator>

namespace corvella::upgrader {

namespace {

constexpr std::string_view kFirstJournalHeader = "corvella update journal 1";
constexpr std::string_view kJournalHeader = "corvella update journal 2";
constexpr std::string_view kUpgraderKey = "upgrader ";
constexpr std::string_view kFolderKey = "folder ";
constexpr std::string_view kLeftoverKey = "leftover ";
// The keys of JournalEntry::Change, in its order.
constexpr std::string_view kChangeKeys[] = {"wait ", "replace ", "add "};

std::string_view keyOf(JournalEntry::Change change)
{
    // The Change value is used as the array index, so value 1 gives "replace ".
    return kChangeKeys[std::size_t(change)];
}

} // namespace

std::string journalText(const Journal& journal)
{
    std::string text = std::string(kJournalHeader) + '\n' + processLine(journal.upgrader, kUpgraderKey) + '\n';
    for (const JournalEntry& entry : journal.files)
        text += std::string(keyOf(entry.change)) + entryLine(entry.file) + '\n';
    for (const std::string& name : journal.leftovers)
        text += std::string(kLeftoverKey) + name + '\n';
    return text;
}

std::optional<Journal> parseJournal(std::string_view text)
{
    const std::optional<std::vector<std::string_view>> lines = linesOf(text);
    // Text that linesOf rejects, or that has no upgrader line, is no journal.
    if (!lines || lines->size() < 2)
        return std::nullopt;
    const bool firstFormat = (*lines)[0] == kFirstJournalHeader;
    if (!firstFormat && (*lines)[0] != kJournalHeader)
        return std::nullopt;
    const std::optional<platform::ProcessIdentity> upgrader = parseProcessLine((*lines)[1], kUpgraderKey);
    if (!upgrader)
        return std::nullopt;
    Journal journal{*upgrader, {}, {}, {}};
    std::size_t at = 2;
    if (firstFormat) {
        if (lines->size() < 3 || !(*lines)[2].starts_with(kFolderKey))
            return std::nullopt;
        journal.folder = std::string((*lines)[2].substr(kFolderKey.size()));
        // A folder the writer would have refused is no folder of a journal.
        if (journal.folder.empty() || journal.folder.find('\r') != std::string::npos)
            return std::nullopt;
        at = 3;
    }
    for (; at < lines->size(); ++at) {
        std::string_view line = (*lines)[at];
        // Leftover lines count only in the second format. In the first format such a line matches
        // no change key, so the parse fails.
        if (!firstFormat && line.starts_with(kLeftoverKey)) {
            const std::string name(line.substr(kLeftoverKey.size()));
            // One name that isUpdateFileName refuses makes the whole journal unreadable; the name
            // is not just skipped.
            if (!isUpdateFileName(name))
                return std::nullopt;
            journal.leftovers.push_back(name);
            continue;
        }
        const auto key = std::find_if(std::begin(kChangeKeys), std::end(kChangeKeys),
                                      [line](std::string_view key) { return line.starts_with(key); });
        // The difference is computed before the end check, but change is only relied on after that
        // check passes.
        const auto change = JournalEntry::Change(key - std::begin(kChangeKeys));
        if (key == std::end(kChangeKeys) || (firstFormat && change == JournalEntry::Change::waits))
            return std::nullopt;
        // Removes the key so that parseEntryLine sees only the entry's own text.
        line.remove_prefix(key->size());
        std::optional<ManifestEntry> file = parseEntryLine(line);
        if (!file)
            return std::nullopt;
        journal.files.push_back({std::move(*file), change});
    }
    return journal;
}

std::string backupNameOf(const std::string& name)
{
    // Appends kBackupSuffix after the full name, extension included, so "a.dll" becomes "a.dll"
    // followed by the suffix.
    return name + std::string(kBackupSuffix);
}

} // namespace corvella::upgrader
