#pragma once

// What the program and the upgrader it starts agree on: how a downloaded file waits for its place, which files an
// update holds, and how the program's command line for the upgrader is built and read. Plain C++: the upgrader has no
// Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// A file downloaded as NAME.uTMP waits under that name until the program has ended and it can take NAME's place.
inline constexpr std::string_view kWaitingSuffix = ".uTMP";

// The program writes the upgrader under this name into a folder only the user can write, with the manifest of the
// update beside it.
inline constexpr std::string_view kUpgraderName = "corvella-upgrader";
inline constexpr std::string_view kManifestName = "corvella-upgrader.manifest";

// One file of an update, as the program verified it: NAME.uTMP in the target's folder takes NAME's place only with
// exactly this size and SHA-256 (lower-case hex).
struct ManifestEntry
{
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
    bool operator==(const ManifestEntry&) const = default;
};

// Whether `name` may stand in a manifest: a plain name that stays inside the folder, on one line.
bool isManifestName(std::string_view name);

// The manifest's text: a first line naming the format, then "SHA256 SIZE NAME" a line.
std::string manifestText(const std::vector<ManifestEntry>& entries);
// The entries of a manifest's text, or nothing for a text that is not one, with the reason in `problem`.
std::optional<std::vector<ManifestEntry>> parseManifest(std::string_view text, std::string& problem);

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
