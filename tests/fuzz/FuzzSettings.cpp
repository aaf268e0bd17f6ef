// The settings file's rewrite: whatever the file holds, writing a value loses nothing of it. Either the file is kept
// aside byte for byte and a new one started, or it is rewritten holding every value it held and the new one.
#include "FuzzCheck.h"
#include "TempFolder.h"
#include "platform/core/UserRegistry.h"

#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <filesystem>

using namespace corvella::platform;

namespace {

QMap<QString, QVariant> valuesIn(const UserRegistry::Location& registry)
{
    QSettings settings(registry.fileName, registry.format);
    settings.setFallbacksEnabled(false);
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFolder folder;
    const std::filesystem::path settings = folder.path() / "settings";
    std::filesystem::remove_all(settings);
    std::filesystem::create_directory(settings);
    const std::filesystem::path file = settings / "registry.conf";
    const std::string content(reinterpret_cast<const char*>(data), size);
    writeFile(file, content);

    const UserRegistry::Location registry{QString::fromStdString(file.string()), QSettings::IniFormat};
    QMap<QString, QVariant> expected = valuesIn(registry);
    registryWriteStrings(registry, "Software\\Corvella", {{"FirstRun", "written"}});
    expected.insert(QStringLiteral("Software/Corvella/FirstRun"), QStringLiteral("written"));

    std::size_t aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settings))
        if (entry.path() != file) {
            ++aside;
            FUZZ_CHECK(readFile(entry.path()) == content);
        }
    FUZZ_CHECK(aside <= 1);
    if (aside == 0)
        FUZZ_CHECK(valuesIn(registry) == expected);
    return 0;
}
