#include "env/AppVersion.h"

#include "platform/system/FileSystem.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/VersionRecord.h"
#include "protect/StringHelpers.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace corvella {
namespace {

// A record that cannot be read at once, say while an update replaces the file, gets more tries. The tries go on while
// the major number is 0, so a version such as 0.9.0.0 is read every time.
constexpr int kVersionReadAttempts = 11;

// The value of the first line "v=value" (name without regard to case, value untrimmed) of a text whose lines end at
// CR, LF or CR LF.
std::optional<std::string> buildEntry(const std::string& content)
{
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = std::min(content.find_first_of("\r\n", start), content.size());
        const std::string_view line(content.data() + start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view name = line.substr(0, equals);
            if (name == "v" || name == "V")
                return std::string(line.substr(equals + 1));
        }
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return std::nullopt;
}

} // namespace

bool GetFileVersionNumbers(const std::string& fileName, int& major, int& minor, int& release, int& build)
{
    major = minor = release = build = 0;
    const std::string path = fileName.empty() ? platform::programFilePath() : fileName;
    for (int attempt = 0; attempt < kVersionReadAttempts && major == 0; ++attempt) {
        try {
            if (const auto record = platform::readVersionRecord(path)) {
                major = static_cast<int>(record->fileVersionMS >> 16);
                minor = static_cast<int>(record->fileVersionMS & 0xFFFF);
                release = static_cast<int>(record->fileVersionLS >> 16);
                build = static_cast<int>(record->fileVersionLS & 0xFFFF);
            }
        } catch (...) {
        }
    }
    if (major == 0 && minor == 0 && release == 0 && build == 0) {
        major = 1;
        return false;
    }
    return true;
}

void GetAppVersion(std::string& text)
{
    int major, minor, release, build;
    GetFileVersionNumbers({}, major, minor, release, build);
    text = std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(release) + '.' +
           std::to_string(build);
}

bool GetAppShortVersion(std::string& text, const std::string& fileName)
{
    int major, minor, release, build;
    const bool found = GetFileVersionNumbers(fileName, major, minor, release, build);
    text = std::to_string(major) + (build < 10 ? ".0" : ".") + std::to_string(build);
    return found;
}

bool GetAppBuild(std::string& text)
{
    text.clear();
    try {
        const std::string separator(1, platform::kPathSeparator);
        std::string path = platform::programFolder() + separator + "v.dat";
        CollapseRepeats(path, separator);
        if (const auto content = platform::readRegularFile(path))
            text = buildEntry(*content).value_or("");
    } catch (...) {
        text.clear();
    }
    if (!text.empty())
        return true;
    return GetAppShortVersion(text, {});
}

} // namespace corvella
