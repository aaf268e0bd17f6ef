#include "upgrader/Journal.h"

namespace corvella::upgrader {

namespace {

constexpr std::string_view kJournalHeader = "corvella update journal 1";
constexpr std::string_view kUpgraderKey = "upgrader ";
constexpr std::string_view kFolderKey = "folder ";
constexpr std::string_view kReplaceKey = "replace ";
constexpr std::string_view kAddKey = "add ";

} // namespace

std::optional<std::string> journalText(const Journal& journal)
{
    if (journal.folder.find_first_of("\n\r") != std::string::npos)
        return std::nullopt;
    std::string text = std::string(kJournalHeader) + '\n' + processLine(journal.upgrader, kUpgraderKey) + '\n' +
                       std::string(kFolderKey) + journal.folder + '\n';
    for (const JournalEntry& entry : journal.files)
        text += std::string(entry.replacesExisting ? kReplaceKey : kAddKey) + entryLine(entry.file) + '\n';
    return text;
}

std::optional<Journal> parseJournal(std::string_view text)
{
    const std::optional<std::vector<std::string_view>> lines = linesOf(text);
    if (!lines || lines->size() < 3 || (*lines)[0] != kJournalHeader || !(*lines)[2].starts_with(kFolderKey))
        return std::nullopt;
    const std::optional<platform::ProcessIdentity> upgrader = parseProcessLine((*lines)[1], kUpgraderKey);
    if (!upgrader)
        return std::nullopt;
    Journal journal{*upgrader, std::string((*lines)[2].substr(kFolderKey.size())), {}};
    // A folder the writer would refuse is no folder of a journal.
    if (journal.folder.empty() || journal.folder.find('\r') != std::string::npos)
        return std::nullopt;
    for (std::size_t at = 3; at < lines->size(); ++at) {
        std::string_view line = (*lines)[at];
        const bool replaces = line.starts_with(kReplaceKey);
        if (!replaces && !line.starts_with(kAddKey))
            return std::nullopt;
        line.remove_prefix(replaces ? kReplaceKey.size() : kAddKey.size());
        std::optional<ManifestEntry> file = parseEntryLine(line);
        if (!file)
            return std::nullopt;
        journal.files.push_back({std::move(*file), replaces});
    }
    return journal;
}

std::string backupNameOf(const std::string& name)
{
    return name + std::string(kBackupSuffix);
}

} // namespace corvella::upgrader
