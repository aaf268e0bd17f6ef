/*
 * Keeps the main window's settings as strings under one key of the user's registry. Loading reads
 * all four names in one call and keeps each value only when its check passes: the destination must
 * be available, the prefix must not be refused, the count must convert to a number above 0, and
 * the source folder must exist.
 */
#include "forms/MainSettings.h"

#include "platform/core/UserRegistry.h"
#include "platform/system/QtPath.h"
#include "splitter/CountText.h"
#include "splitter/Destination.h"
#include "splitter/ListFileName.h"
#include "splitter/SplitErrors.h"

#include <QDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corvella {

namespace {

constexpr char kKeyPath[] = "Software\\Lumbrik\\Corvella";
constexpr char kDestination[] = "Destination";
constexpr char kPrefix[] = "Prefix";
constexpr char kCount[] = "Count";
constexpr char kSourceFolder[] = "SourceFolder";

// A kept value, when it makes sense.
std::optional<QString> ifItMakesSense(const std::optional<std::string>& stored,
                                      const std::function<bool(const QString&)>& makesSense)
{
    if (!stored)
        return std::nullopt;
    const QString value = QString::fromStdString(*stored);
    return makesSense(value) ? std::optional(value) : std::nullopt;
}

bool isPositiveCount(const QString& text)
{
    try {
        // A text that does not convert raises ConvertError, so "3" gives true while "0" and "abc"
        // both give false.
        return strToInt(platform::systemPath(text)) > 0;
    } catch (const ConvertError&) {
        return false;
    }
}

bool isAcceptedPrefix(const QString& prefix)
{
    try {
        // The check only throws; returning means the prefix passes.
        refusePrefixThatHoldsAPath(platform::systemPath(prefix));
        return true;
    } catch (const SplitRefusedError&) {
        return false;
    }
}

} // namespace

MainSettings loadMainSettings()
{
    const std::vector<std::optional<std::string>> stored = platform::registryReadStrings(
        platform::UserRegistry::instance().location(), kKeyPath, {kDestination, kPrefix, kCount, kSourceFolder});
    // The empty test comes first because QDir of an empty path means the current directory, which
    // always exists.
    const auto isFolder = [](const QString& path) { return !path.isEmpty() && QDir(path).exists(); };
    // stored[0] to stored[3] follow the order of the names passed to the read above.
    return {
        ifItMakesSense(stored[0],
                       [](const QString& path) { return isAvailableDestination(platform::systemPath(path)); }),
        ifItMakesSense(stored[1], isAcceptedPrefix),
        ifItMakesSense(stored[2], isPositiveCount),
        ifItMakesSense(stored[3], isFolder),
    };
}

void saveMainSettings(const MainSettings& settings)
{
    std::vector<std::pair<std::string, std::string>> values;
    const std::pair<const char*, const std::optional<QString>&> fields[] = {{kDestination, settings.destination},
                                                                            {kPrefix, settings.prefix},
                                                                            {kCount, settings.count},
                                                                            {kSourceFolder, settings.sourceFolder}};
    // An absent field adds no pair.
    for (const auto& [name, value] : fields)
        if (value)
            values.emplace_back(name, value->toStdString());
    platform::registryWriteStrings(platform::UserRegistry::instance().location(), kKeyPath, values);
}

} // namespace corvella
