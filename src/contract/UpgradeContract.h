#pragma once

// What the program and the upgrader it starts agree on: how a downloaded file waits for its place, which files an
// update holds, and how the program's command line for the upgrader is built and read. Plain C++: the upgrader has no
// Qt.

#include "platform/system/ProcessIdentity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// A file downloaded as NAME.uTMP waits under that name until the program has ended and it can take NAME's place.
inline constexpr std::string_view kWaitingSuffix = ".uTMP";
// The file a replacement takes the place of is kept as NAME.uBAK until the replacement has ended.
inline constexpr std::string_view kBackupSuffix = ".uBAK";

// The program writes the upgrader under this name into a folder only the user can write, with the manifest of the
// update beside it.
inline constexpr std::string_view kUpgraderName = "corvella-upgrader";
inline constexpr std::string_view kManifestName = "corvella-upgrader.manifest";
// From the moment the upgrader has read the manifest until nothing of the update is left to end, its journal among the
// files it changes tells what the next run of the upgrader or the program must finish, undo or remove: kept there, it
// outlives a logout or a reboot as the files do. Hidden, so that no update's file can have its name.
inline constexpr std::string_view kFolderJournalName = ".corvella-upgrader.journal";
// Where earlier versions kept the journal, beside the upgrader; still read, for an update such a version cut short.
inline constexpr std::string_view kJournalName = "corvella-upgrader.journal";
// What became of the update, for the program to tell the user at its next start.
inline constexpr std::string_view kOutcomeName = "corvella-upgrader.outcome";

// One file of an update, as the program verified it: NAME.uTMP in the target's folder takes NAME's place only with
// exactly this size and SHA-256 (lower-case hex).
struct ManifestEntry
{
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
    bool operator==(const ManifestEntry&) const = default;
};

// An update as the program hands it to the upgrader: the program's process, which the upgrader waits for, and the
// files it verified.
struct Manifest
{
    platform::ProcessIdentity program;
    std::vector<ManifestEntry> files;
    bool operator==(const Manifest&) const = default;
};

// Whether `name` may be the name of an update's file, on every system: a plain name that stays inside the folder,
// means the same file on Windows and Linux, and cannot be taken for a file of the update's own making. Not empty, not
// hidden (so neither "." nor ".."), without a separator of either system ("/", "\\"), a ":" or a control character,
// not ending in a blank or a "." (which Windows drops), not ending in the waiting or backup suffix and not one of the
// upgrader's own files, in any case.
bool isUpdateFileName(std::string_view name);

// A file's line in a manifest or journal, "SHA256 SIZE NAME" without the line end, and the file in such a line.
std::string entryLine(const ManifestEntry& entry);
std::optional<ManifestEntry> parseEntryLine(std::string_view line);

// A decimal number as the manifest writes it, without signs or leading zeros; nothing for any other text.
std::optional<std::uint64_t> parseDecimal(std::string_view text);

// The lines of a text each of which ends in "\n", without their ends; nothing when the last has no end.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text);

// A process as "KEY ID START", and the process in such a line; `key` ends in its blank.
std::string processLine(const platform::ProcessIdentity& process, std::string_view key);
std::optional<platform::ProcessIdentity> parseProcessLine(std::string_view line, std::string_view key);

// The manifest's text: a first line naming the format, "program ID START", then "SHA256 SIZE NAME" a line.
std::string manifestText(const Manifest& manifest);
// The manifest in a text, or nothing for a text that is not one, with the reason in `problem`.
std::optional<Manifest> parseManifest(std::string_view text, std::string& problem);

// What became of an update. `file` names the file that could not be put in place or the setup that could not be run,
// `reason` says why; `waitedSeconds` is how long the upgrader waited for a program that did not end.
struct Outcome
{
    enum class Kind { Installed, ProgramStillRunning, FileNotInstalled, SetupNotRun, Undone };
    Kind kind = Kind::Installed;
    std::string file;
    std::string reason;
    std::uint64_t waitedSeconds = 0;
    bool operator==(const Outcome&) const = default;
};

// The outcome's text: a first line naming the format, then "kind", "file", "reason" and "waited" lines, each a key, a
// blank and its value. Control characters in the texts become "?".
std::string outcomeText(const Outcome& outcome);
// The outcome in a text, or nothing for a text that is not one.
std::optional<Outcome> parseOutcome(std::string_view text);

struct Request
{
    // Method 0 replaces the program's files and starts it again; method 1 runs a downloaded setup program. The
    // command line carries the method as its digit.
    enum class Method { SelfUpgrade, Setup };
    std::string target;
    // The words the program is started with again, separated by blanks.
    std::string restartText;
    Method method;
};

// The upgrader's arguments for the request: the target, then "+", the restart text and the method's digit.
std::vector<std::string> upgraderArguments(const Request& request);

// The request in the upgrader's arguments (without the program name), or nothing for a usage error, with the reason
// in `problem`. The arguments are read joined by blanks and split before the last " +", so a caller that put the
// whole line through a word split is still understood.
std::optional<Request> parseUpgraderArguments(const std::vector<std::string>& arguments, std::string& problem);

} // namespace corvella::upgrader
