#include "platform/core/UserRegistry.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace corvella::platform {

namespace {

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

std::unique_ptr<QSettings> openRegistry(const UserRegistry::Location& registry)
{
    auto settings = std::make_unique<QSettings>(registry.fileName, registry.format);
    // The user's keys only: neither the machine's nor the organisation-wide ones may answer for them.
    settings->setFallbacksEnabled(false);
    return settings;
}

// The Windows registry and the property lists of Apple's systems are no INI text.
bool isIniFile(const UserRegistry::Location& registry)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return registry.format == QSettings::IniFormat || registry.format == QSettings::NativeFormat;
#else
    return registry.format == QSettings::IniFormat;
#endif
}

// Every line one that QSettings' INI reader takes whole: blank, a ";" comment, a "[section]" or a "key=value". It
// drops any other line, and reports that only the first time a process reads the file.
bool allLinesAreSettings(const QByteArray& content)
{
    for (const QByteArray& line : content.split('\n')) {
        const QByteArray text = line.trimmed();
        const bool isSetting = text.isEmpty() || text.startsWith(';') || (text.startsWith('[') && text.endsWith(']')) ||
                               text.contains('=');
        if (!isSetting)
            return false;
    }
    return true;
}

// QSettings reads bytes that are not UTF-8 as U+FFFD and leaves out lines it cannot read, and a write puts back only
// what it read: a file it could not read exactly would lose the rest. A missing file is clean.
bool readsCleanly(const UserRegistry::Location& registry)
{
    QFile file(registry.fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    return file.error() == QFileDevice::NoError && content.isValidUtf8() && allLinesAreSettings(content) &&
           openRegistry(registry)->status() == QSettings::NoError;
}

// A dated name beside the file that no earlier unreadable file has taken.
QString asideName(const QString& fileName)
{
    const QString dated = fileName + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = dated;
    for (int again = 2; QFile::exists(name); ++again)
        name = dated + QLatin1Char('-') + QString::number(again);
    return name;
}

void moveAside(const QString& fileName)
{
    const QString aside = asideName(fileName);
    if (!QFile::rename(fileName, aside))
        throw std::runtime_error("Cannot move the unreadable registry at " + fileName.toStdString() + " aside");
    const QString message = QStringLiteral("The settings file %1 could not be read cleanly; it is kept as %2 and a "
                                           "new one is started.\n")
                                .arg(fileName, aside);
    std::fputs(message.toLocal8Bit().constData(), stderr);
}

} // namespace

UserRegistry::Location UserRegistry::location() const
{
#ifdef Q_OS_WIN
    return {QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat};
#else
    const QSettings own(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbrik"),
                        QStringLiteral("registry"));
    return {own.fileName(), QSettings::NativeFormat};
#endif
}

bool registryHasValue(const UserRegistry::Location& registry, const std::string& keyPath, const std::string& name)
{
    const auto settings = openRegistry(registry);
    const bool found = settings->contains(settingsKey(keyPath, name));
    throwOnError(*settings, "read");
    return found;
}

std::vector<std::optional<std::string>> registryReadStrings(const UserRegistry::Location& registry,
                                                            const std::string& keyPath,
                                                            const std::vector<std::string>& names)
{
    const auto settings = openRegistry(registry);
    std::vector<std::optional<std::string>> values;
    for (const std::string& name : names) {
        const QVariant value = settings->value(settingsKey(keyPath, name));
        values.push_back(value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt);
    }
    throwOnError(*settings, "read");
    return values;
}

void registryWriteStrings(const UserRegistry::Location& registry, const std::string& keyPath,
                          const std::vector<std::pair<std::string, std::string>>& values)
{
    if (isIniFile(registry) && !readsCleanly(registry))
        moveAside(registry.fileName);
    const auto settings = openRegistry(registry);
    for (const auto& [name, value] : values)
        settings->setValue(settingsKey(keyPath, name), QString::fromUtf8(value));
    settings->sync();
    throwOnError(*settings, "write");
}

} // namespace corvella::platform
