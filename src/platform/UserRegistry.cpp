/*
 * Maps registry-style key paths onto QSettings. Each read or write opens its own QSettings on a
 * Location, so the Windows registry and a settings file elsewhere are handled the same way.
 * settingsKey turns a key path and a value name into one settings key. openRegistry opens the
 * storage without fallbacks. throwOnError turns a bad QSettings status into std::runtime_error.
 */
#include "platform/UserRegistry.h"

#include <memory>
#include <stdexcept>

namespace corvella::platform {

namespace {

QString settingsKey(const std::string& keyPath, const std::string& name)
{
    // For example, key path "Software\Tools" with name "Mode" becomes "Software/Tools/Mode",
    // because QSettings separates groups with "/".
    return QString::fromUtf8(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') +
           QString::fromUtf8(name);
}

void throwOnError(const QSettings& settings, const char* what)
{
    // This is checked after the operation, because QSettings reports errors only through its
    // status.
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(std::string("Cannot ") + what + " the registry at " +
                                 settings.fileName().toStdString());
}

std::unique_ptr<QSettings> openRegistry(const UserRegistry::Location& registry)
{
    auto settings = std::make_unique<QSettings>(registry.fileName, registry.format);
    // The user's keys only: neither the machine's nor the organisation-wide ones may answer for them.
    settings->setFallbacksEnabled(false);
    return settings;
}

} // namespace

UserRegistry::Location UserRegistry::location() const
{
#ifdef Q_OS_WIN
    // On Windows the native format with this name opens the user's registry hive itself.
    return {QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat};
#else
    // Elsewhere a user-scope QSettings is built only to learn the file path of the native-format
    // settings file. Later opens use that file directly.
    const QSettings own(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbrik"),
                        QStringLiteral("registry"));
    return {own.fileName(), QSettings::NativeFormat};
#endif
}

bool registryHasValue(const UserRegistry::Location& registry, const std::string& keyPath, const std::string& name)
{
    const auto settings = openRegistry(registry);
    // contains only looks, so reading a missing key does not create it.
    const bool found = settings->contains(settingsKey(keyPath, name));
    throwOnError(*settings, "read");
    return found;
}

void registryWriteString(const UserRegistry::Location& registry, const std::string& keyPath, const std::string& name,
                         const std::string& value)
{
    const auto settings = openRegistry(registry);
    settings->setValue(settingsKey(keyPath, name), QString::fromUtf8(value));
    // sync writes to storage before the status is checked. Without it, a write failure could show
    // only later, after this call had returned.
    settings->sync();
    throwOnError(*settings, "write");
}

} // namespace corvella::platform
