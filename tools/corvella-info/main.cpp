// corvella-info [--installed VERSION] SOURCE
// Prints an info file the way the update check reads it, one "name<TAB>value" a line.

#include "platform/network/HttpTransfer.h"
#include "update/info/InfoFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QList>

#include <cstdio>
#include <optional>

namespace {

using namespace corvella;

constexpr int exitDone = 0;
constexpr int exitNotDone = 1;
constexpr int exitUsage = 2;

struct Arguments
{
    QByteArray installed = "0.0";
    QByteArray source;
};

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void writeError(const QByteArray& message)
{
    std::fprintf(stderr, "corvella-info: %s\n", message.constData());
}

std::optional<Arguments> parseArguments(int argc, char* argv[])
{
    Arguments arguments;
    bool haveSource = false;
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument = argv[index];
        if (argument == "--installed" && index + 1 < argc) {
            arguments.installed = argv[++index];
        } else if (!argument.startsWith('-') && !haveSource) {
            arguments.source = argument;
            haveSource = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveSource)
        return std::nullopt;
    return arguments;
}

std::optional<QByteArray> readLocalFile(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    std::optional<QByteArray> info;
    if (file.open(QIODevice::ReadOnly))
        info = file.readAll();
    if (!info || file.error() != QFileDevice::NoError) {
        writeError("cannot read " + path + ": " + file.errorString().toLocal8Bit());
        return std::nullopt;
    }
    return info;
}

// Fetches the address as the update check fetches its info file: into memory, with caching off. Returns the
// outcome; `info` holds the body when it is "done".
QByteArray fetchInfo(const QByteArray& address, QByteArray& info)
{
    platform::TauCustomHTTP transfer;
    transfer.setURL(QString::fromUtf8(address));
    transfer.setUseCache(false);
    transfer.setMemoryBodyLimit(kInfoFileSizeLimit);
    QEventLoop loop;
    QByteArray outcome;
    const auto finish = [&](const QByteArray& result) {
        outcome = result;
        loop.quit();
    };
    transfer.OnTransferDone = [&](const QByteArray& body) {
        info = body;
        finish("done");
    };
    transfer.OnTransferHostUnreachable = [&] { finish("no-answer"); };
    transfer.OnTransferHTTPError = [&](int status) { finish("status " + QByteArray::number(status)); };
    transfer.OnTransferConnLost = [&](const QString& reason) {
        writeError(reason.toLocal8Bit());
        finish("broken");
    };
    transfer.OnTransferPasswordRequest = [&](const QString& realm, bool&) {
        transfer.AbortTransfer();
        finish("credentials " + realm.toUtf8());
    };
    transfer.StartTransfer();
    loop.exec();
    return outcome;
}

// The message runs over several lines; escaped, it stays one line of the output.
QByteArray escaped(const QByteArray& text)
{
    QByteArray result;
    for (const char byte : text) {
        if (byte == '\r')
            result += "\\r";
        else if (byte == '\n')
            result += "\\n";
        else if (byte == '\\')
            result += "\\\\";
        else
            result += byte;
    }
    return result;
}

void writeEntry(const QByteArray& name, const QByteArray& value)
{
    writeOut(name + '\t' + value + '\n');
}

void writeInfo(const QByteArray& text, const QByteArray& installed)
{
    const InfoFileValues info(text);
    writeEntry("version", info.value("version"));
    writeEntry("date", info.value("date"));
    writeEntry("method", QByteArray::number(int(readUpgradeMethod(info))));
    const bool newer =
        IsNewerVersion(info, TauAutoUpgraderVersionControl::byNumber, installed, {}, AnnouncedVersions::anyText);
    writeEntry("newer", newer ? "yes" : "no");
    for (const QByteArray& file : formUpgradeFiles(info))
        writeEntry("file", file);
    writeEntry("message", escaped(info.multiLineValue("message")));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fputs("usage: corvella-info [--installed VERSION] SOURCE\n", stderr);
        return exitUsage;
    }
    QByteArray info;
    if (platform::isHttpAddress(QString::fromUtf8(arguments->source))) {
        const QByteArray outcome = fetchInfo(arguments->source, info);
        writeEntry("outcome", outcome);
        if (outcome != "done")
            return exitNotDone;
    } else {
        const std::optional<QByteArray> local = readLocalFile(arguments->source);
        if (!local)
            return exitNotDone;
        info = *local;
        writeEntry("outcome", "done");
    }
    writeInfo(info, arguments->installed);
    return exitDone;
}
