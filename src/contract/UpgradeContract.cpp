/*
 * Writes and parses the text shared by the program and its upgrader. That text is a manifest (a
 * header, the program's process line, then one "SHA256 SIZE NAME" line per file), an outcome of
 * five keyed lines, and the upgrader's arguments. Every parser is strict: any deviation gives
 * nothing, and the manifest and argument parsers also put a reason in `problem`. Parsing works on
 * string_view over the caller's text, and linesOf requires every line to end in LF.
 */
#include "contract/UpgradeContract.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace corvella::upgrader {

namespace {

// Separates the target from the restart text and the method digit in the upgrader's joined
// arguments.
constexpr std::string_view kMarker = " +";
constexpr std::string_view kManifestHeader = "corvella update manifest 2";
constexpr std::string_view kProgramKey = "program ";
constexpr std::string_view kOutcomeHeader = "corvella update outcome 1";
// The words of Outcome::Kind, in its order.
constexpr std::string_view kOutcomeKinds[] = {"installed", "program-still-running", "file-not-installed",
                                              "setup-not-run", "undone"};

// A SHA-256 digest in lowercase hex: exactly 64 characters, so uppercase digits are rejected.
bool isLowerHexDigest(std::string_view text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The upgrader's own files, which no update brings.
constexpr std::string_view kUpgraderFiles[] = {kUpgraderName, kManifestName, kJournalName, kOutcomeName};

// ASCII only and independent of the locale; bytes from 0x80 up stay as they are.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Setup maps to '1' and every other method to '0'.
char digitOf(Request::Method method)
{
    return method == Request::Method::Setup ? '1' : '0';
}

} // namespace

// Accepts a bare file name compared without regard to ASCII case. The name is not empty and has no
// leading dot (so neither . nor .. passes), no trailing dot or blank, and no /, \, colon or
// control character. It must not end in the waiting or backup suffix and must not be one of the
// upgrader's own files. Bytes from 0x80 up are allowed.
bool isUpdateFileName(std::string_view name)
{
    const auto sameNoCase = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
    };
    const auto endsWith = [&](std::string_view suffix) {
        return name.size() >= suffix.size() && sameNoCase(name.substr(name.size() - suffix.size()), suffix);
    };
    const auto forbidden = [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    };
    return !name.empty() && name.front() != '.' && name.back() != '.' && name.back() != ' ' &&
           std::none_of(name.begin(), name.end(), forbidden) && !endsWith(kWaitingSuffix) && !endsWith(kBackupSuffix) &&
           std::none_of(std::begin(kUpgraderFiles), std::end(kUpgraderFiles),
                        [&](std::string_view own) { return sameNoCase(name, own); });
}

// Accepts only plain decimal digits: empty text, signs, trailing text, overflow and leading zeros
// are rejected, so each value has one spelling. "0" parses, but "07" does not.
std::optional<std::uint64_t> parseDecimal(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size() ||
        (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    return value;
}

// Splits at LF and keeps any CR inside the line. "a\nb\n" gives {"a", "b"}, "a\nb" gives nothing
// because its last line has no end, and empty text gives no lines.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string entryLine(const ManifestEntry& entry)
{
    return entry.sha256 + ' ' + std::to_string(entry.size) + ' ' + entry.name;
}

// The name is everything after the second blank, so it may itself contain blanks. value_or(0) only
// fills the entry until the check below rejects a missing size.
std::optional<ManifestEntry> parseEntryLine(std::string_view line)
{
    const std::size_t firstBlank = line.find(' ');
    if (firstBlank == std::string_view::npos)
        return std::nullopt;
    const std::size_t secondBlank = line.find(' ', firstBlank + 1);
    if (secondBlank == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> size = parseDecimal(line.substr(firstBlank + 1, secondBlank - firstBlank - 1));
    ManifestEntry entry{std::string(line.substr(secondBlank + 1)), size.value_or(0),
                        std::string(line.substr(0, firstBlank))};
    if (!size || !isLowerHexDigest(entry.sha256) || !isUpdateFileName(entry.name))
        return std::nullopt;
    return entry;
}

std::string manifestText(const Manifest& manifest)
{
    std::string text = std::string(kManifestHeader) + '\n' + processLine(manifest.program, kProgramKey) + '\n';
    for (const ManifestEntry& entry : manifest.files)
        text += entryLine(entry) + '\n';
    return text;
}

// A manifest with only its two header lines is valid and lists no files.
std::optional<Manifest> parseManifest(std::string_view text, std::string& problem)
{
    const std::optional<std::vector<std::string_view>> lines = linesOf(text);
    if (!lines || lines->empty() || lines->front() != kManifestHeader) {
        problem = lines ? "the manifest does not begin with \"" + std::string(kManifestHeader) + "\""
                        : "the manifest's last line has no end";
        return std::nullopt;
    }
    Manifest manifest;
    // A one-line manifest has no second line to read, so it fails here.
    const std::optional<platform::ProcessIdentity> program =
        lines->size() > 1 ? parseProcessLine((*lines)[1], kProgramKey) : std::nullopt;
    if (!program) {
        problem = "the manifest does not name the program's process in its second line";
        return std::nullopt;
    }
    manifest.program = *program;
    for (std::size_t at = 2; at < lines->size(); ++at) {
        std::optional<ManifestEntry> entry = parseEntryLine((*lines)[at]);
        if (!entry) {
            problem = "the manifest line \"" + std::string((*lines)[at]) + "\" is not \"SHA256 SIZE NAME\"";
            return std::nullopt;
        }
        manifest.files.push_back(std::move(*entry));
    }
    return manifest;
}

// The key includes its trailing blank. "program 1234 5678" gives id 1234 and start 5678, and a
// second blank between the numbers makes the start fail to parse.
std::optional<platform::ProcessIdentity> parseProcessLine(std::string_view line, std::string_view key)
{
    if (!line.starts_with(key))
        return std::nullopt;
    line.remove_prefix(key.size());
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> id = parseDecimal(line.substr(0, blank));
    const std::optional<std::uint64_t> start = parseDecimal(line.substr(blank + 1));
    if (!id || !start)
        return std::nullopt;
    return platform::ProcessIdentity{*id, *start};
}

std::string processLine(const platform::ProcessIdentity& process, std::string_view key)
{
    return std::string(key) + std::to_string(process.id) + ' ' + std::to_string(process.start);
}

// Control characters in the file and the reason become '?', so an LF in them cannot add lines and
// break parseOutcome's count of five. The kind picks its word by its position in the enum.
std::string outcomeText(const Outcome& outcome)
{
    const auto printable = [](std::string text) {
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
        }
        return text;
    };
    return std::string(kOutcomeHeader) + "\nkind " + std::string(kOutcomeKinds[std::size_t(outcome.kind)]) + "\nfile " +
           printable(outcome.file) + "\nreason " + printable(outcome.reason) + "\nwaited " +
           std::to_string(outcome.waitedSeconds) + '\n';
}

// Needs exactly five lines in a fixed order, each a key, a blank and a value. The file and the
// reason may be empty; the waited value must be a decimal. The kind's word is turned back into the
// enum by its position in kOutcomeKinds.
std::optional<Outcome> parseOutcome(std::string_view text)
{
    const std::optional<std::vector<std::string_view>> lines = linesOf(text);
    if (!lines || lines->size() != 5 || (*lines)[0] != kOutcomeHeader)
        return std::nullopt;
    const auto valueOf = [&lines](std::size_t at, std::string_view key) -> std::optional<std::string_view> {
        const std::string_view line = (*lines)[at];
        // Rejects a key alone ("kind") and a key run into its value ("kindx").
        if (!line.starts_with(key) || line.size() == key.size() || line[key.size()] != ' ')
            return std::nullopt;
        return line.substr(key.size() + 1);
    };
    const std::optional<std::string_view> kind = valueOf(1, "kind");
    const std::optional<std::string_view> file = valueOf(2, "file");
    const std::optional<std::string_view> reason = valueOf(3, "reason");
    const std::optional<std::string_view> waited = valueOf(4, "waited");
    const auto known =
        kind ? std::find(std::begin(kOutcomeKinds), std::end(kOutcomeKinds), *kind) : std::end(kOutcomeKinds);
    const std::optional<std::uint64_t> seconds = waited ? parseDecimal(*waited) : std::nullopt;
    if (known == std::end(kOutcomeKinds) || !file || !reason || !seconds)
        return std::nullopt;
    return Outcome{Outcome::Kind(known - std::begin(kOutcomeKinds)), std::string(*file), std::string(*reason),
                   *seconds};
}

// Gives two arguments: the target, and "+" followed by the restart text and the method digit. The
// marker's blank is dropped because the gap between arguments supplies it when they are joined
// again. Target prog, restart r and Setup give {"prog", "+r1"}.
std::vector<std::string> upgraderArguments(const Request& request)
{
    return {request.target, std::string(kMarker.substr(1)) + request.restartText + digitOf(request.method)};
}

// Rejoins the arguments with blanks, so a target split at a blank into several arguments comes
// back whole. The last " +" separates target and tail: {"prog", "+r1"} becomes "prog +r1", giving
// target prog, restart text r and Setup.
std::optional<Request> parseUpgraderArguments(const std::vector<std::string>& arguments, std::string& problem)
{
    std::string line;
    for (std::size_t at = 0; at < arguments.size(); ++at)
        line += (at == 0 ? "" : " ") + arguments[at];
    const std::size_t marker = line.rfind(kMarker);
    if (marker == std::string::npos) {
        problem = "no \" +\" after the target";
        return std::nullopt;
    }
    if (marker == 0) {
        problem = "the target is empty";
        return std::nullopt;
    }
    const std::string tail = line.substr(marker + kMarker.size());
    // An empty tail, as in "prog +", has no method digit and is rejected.
    if (tail.empty() ||
        (tail.back() != digitOf(Request::Method::SelfUpgrade) && tail.back() != digitOf(Request::Method::Setup))) {
        problem = "the text after \" +\" must end in the digit 0 or 1";
        return std::nullopt;
    }
    const Request::Method method =
        tail.back() == digitOf(Request::Method::Setup) ? Request::Method::Setup : Request::Method::SelfUpgrade;
    return Request{line.substr(0, marker), tail.substr(0, tail.size() - 1), method};
}

} // namespace corvella::upgrader
