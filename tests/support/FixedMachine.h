#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Debugger.h"
#include "platform/core/GuidGenerator.h"
#include "platform/core/UserRegistry.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/SystemFolder.h"
#include "platform/system/WindowsVersion.h"

#include <QFile>

#include <functional>
#include <string>
#include <utility>

// The machine as a test wants it, while each of these lives: fixed answers where the system would give its own.
// Workers may ask them, so they answer from values that do not change while workers run.

class FixedClock final : public corvella::platform::Clock
{
public:
    explicit FixedClock(QDate today) : m_today(today) {}
    void setToday(QDate today) { m_today = today; }
    QDate today() const override { return m_today; }

private:
    QDate m_today;
    Override m_override{*this};
};

class FixedGuids final : public corvella::platform::GuidGenerator
{
public:
    explicit FixedGuids(std::function<QUuid()> next) : m_next(std::move(next)) {}
    QUuid generate() override { return m_next(); }

private:
    std::function<QUuid()> m_next;
    Override m_override{*this};
};

class FixedDebugger final : public corvella::platform::Debugger
{
public:
    explicit FixedDebugger(bool present) : m_present(present) {}
    bool isPresent() const override { return m_present; }

private:
    bool m_present;
    Override m_override{*this};
};

// The program's own executable is `path`, and its folder the program's folder.
class ProgramFileAt final : public corvella::platform::ProgramFile
{
public:
    explicit ProgramFileAt(std::string path) : m_path(std::move(path)) {}
    explicit ProgramFileAt(const QString& path) : m_path(QFile::encodeName(path).toStdString()) {}
    std::string path() const override { return m_path; }

private:
    std::string m_path;
    Override m_override{*this};
};

// Every special folder is `path`; an empty path means the system has none.
class SystemFolderAt final : public corvella::platform::SystemFolder
{
public:
    explicit SystemFolderAt(std::string path) : m_path(std::move(path)) {}
    explicit SystemFolderAt(const QString& path) : m_path(QFile::encodeName(path).toStdString()) {}
    std::string path(int) const override { return m_path; }

private:
    std::string m_path;
    Override m_override{*this};
};

class WindowsVersionOf final : public corvella::platform::WindowsVersion
{
public:
    explicit WindowsVersionOf(int major) : m_major(major) {}
    int majorVersion() const override { return m_major; }

private:
    int m_major;
    Override m_override{*this};
};

// The registry is the INI file `fileName`.
class RegistryAt final : public corvella::platform::UserRegistry
{
public:
    explicit RegistryAt(QString fileName) : m_fileName(std::move(fileName)) {}
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    Location location() const override { return {m_fileName, QSettings::IniFormat}; }

private:
    QString m_fileName;
    Override m_override{*this};
};
