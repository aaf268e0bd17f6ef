#include "platform/UserRegistry.h"

#include <QSettings>

#include <memory>
#include <stdexcept>

namespace corvella::platform {

namespace {

QString testFileName;

QString settingsKey(const std::string& keyPath, const std::string& name)
{
    return QString::fromUtf8(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') +
           QString::fromUtf8(name);
}

void throwOnError(const QSettings& settings, const char* what)
{
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(std::string("Cannot ") + what + " the registry at " +
                                 settings.fileName().toStdString());
}

std::unique_ptr<QSettings> usersOwnRegistry()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbrik"),
                                       QStringLiteral("registry"));
#endif
}

std::unique_ptr<QSettings> openRegistry()
{
    auto settings =
        testFileName.isEmpty() ? usersOwnRegistry() : std::make_unique<QSettings>(testFileName, QSettings::IniFormat);
    // The user's keys only: neither the machine's nor the organisation-wide ones may answer for them.
    settings->setFallbacksEnabled(false);
    return settings;
}

} // namespace

bool UserRegistry::hasValue(const std::string& keyPath, const std::string& name)
{
    const auto settings = openRegistry();
    const bool found = settings->contains(settingsKey(keyPath, name));
    throwOnError(*settings, "read");
    return found;
}

void UserRegistry::writeString(const std::string& keyPath, const std::string& name, const std::string& value)
{
    const auto settings = openRegistry();
    settings->setValue(settingsKey(keyPath, name), QString::fromUtf8(value));
    settings->sync();
    throwOnError(*settings, "write");
}

void UserRegistry::setFileForTesting(const QString& fileName)
{
    testFileName = fileName;
}

} // namespace corvella::platform
