/*
 * Holds the text formats shared by the program and the upgrader. manifestText writes and
 * parseManifest reads the list of verified update files. upgraderArguments builds and
 * parseUpgraderArguments reads the upgrader's command line. Each parser gives nothing for text it
 * does not accept, with the reason in `problem`.
 */
#include "upgrader/UpgradeContract.h"

#include <charconv>

namespace corvella::upgrader {

namespace {

// upgraderArguments puts the marker's '+' at the start of the second argument, so joining the
// arguments with a blank recreates " +".
constexpr std::string_view kMarker = " +";
constexpr std::string_view kManifestHeader = "corvella update manifest 1";

bool isLowerHexDigest(std::string_view text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

char digitOf(Request::Method method)
{
    return method == Request::Method::Setup ? '1' : '0';
}

} // namespace

bool isManifestName(std::string_view name)
{
    // The explicit length keeps the NUL in the set; a leading dot also rules out "." and "..".
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\n\r\0", 4)) == std::string_view::npos;
}

std::string manifestText(const std::vector<ManifestEntry>& entries)
{
    std::string text = std::string(kManifestHeader) + '\n';
    for (const ManifestEntry& entry : entries)
        text += entry.sha256 + ' ' + std::to_string(entry.size) + ' ' + entry.name + '\n';
    return text;
}

std::optional<std::vector<ManifestEntry>> parseManifest(std::string_view text, std::string& problem)
{
    // The header must be followed by a newline, so a text that is only the header is refused.
    if (!text.starts_with(kManifestHeader) || text.size() == kManifestHeader.size() ||
        text[kManifestHeader.size()] != '\n') {
        problem = "the manifest does not begin with \"" + std::string(kManifestHeader) + "\"";
        return std::nullopt;
    }
    std::vector<ManifestEntry> entries;
    std::size_t at = kManifestHeader.size() + 1;
    // A manifest with the header alone gives an empty list.
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            problem = "the manifest's last line has no end";
            return std::nullopt;
        }
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t firstBlank = line.find(' ');
        const std::size_t secondBlank =
            firstBlank == std::string_view::npos ? firstBlank : line.find(' ', firstBlank + 1);
        ManifestEntry entry;
        if (secondBlank != std::string_view::npos) {
            entry.sha256 = line.substr(0, firstBlank);
            // Everything after the second blank is the name, so a name may hold blanks.
            entry.name = line.substr(secondBlank + 1);
            const std::string_view size = line.substr(firstBlank + 1, secondBlank - firstBlank - 1);
            const auto [stop, error] = std::from_chars(size.data(), size.data() + size.size(), entry.size);
            // Leading zeros are refused, so "007" fails while "0" passes; from_chars refuses a
            // size beyond 64 bits.
            if (error == std::errc() && stop == size.data() + size.size() && !size.empty() &&
                (size == "0" || size.front() != '0') && isLowerHexDigest(entry.sha256) && isManifestName(entry.name)) {
                entries.push_back(std::move(entry));
                continue;
            }
        }
        problem = "the manifest line \"" + std::string(line) + "\" is not \"SHA256 SIZE NAME\"";
        return std::nullopt;
    }
    return entries;
}

std::vector<std::string> upgraderArguments(const Request& request)
{
    // For target "/a/p", restart text "-x y" and SelfUpgrade, this gives {"/a/p", "+-x y0"}.
    return {request.target, std::string(kMarker.substr(1)) + request.restartText + digitOf(request.method)};
}

std::optional<Request> parseUpgraderArguments(const std::vector<std::string>& arguments, std::string& problem)
{
    std::string line;
    for (std::size_t at = 0; at < arguments.size(); ++at)
        line += (at == 0 ? "" : " ") + arguments[at];
    // The last marker is taken, so a target holding " +" stays whole.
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
    if (tail.empty() ||
        (tail.back() != digitOf(Request::Method::SelfUpgrade) && tail.back() != digitOf(Request::Method::Setup))) {
        problem = "the text after \" +\" must end in the digit 0 or 1";
        return std::nullopt;
    }
    const Request::Method method =
        tail.back() == digitOf(Request::Method::Setup) ? Request::Method::Setup : Request::Method::SelfUpgrade;
    // From "/a/my p +-x y0" this gives target "/a/my p", restart text "-x y" and SelfUpgrade.
    return Request{line.substr(0, marker), tail.substr(0, tail.size() - 1), method};
}

} // namespace corvella::upgrader
