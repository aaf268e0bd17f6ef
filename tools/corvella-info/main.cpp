// corvella-info [--installed VERSION] SOURCE
// Prints an info file the way the update check reads it, one "name<TAB>value" a line.

#include "update/InfoFile.h"

#include <QByteArray>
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

bool isAddress(const QByteArray& source)
{
    const QByteArray lower = source.toLower();
    return lower.startsWith("http://") || lower.startsWith("https://");
}

std::optional<QByteArray> readLocalFile(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        writeError("cannot read " + path + ": " + file.errorString().toLocal8Bit());
        return std::nullopt;
    }
    const QByteArray info = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        writeError("cannot read " + path + ": " + file.errorString().toLocal8Bit());
        return std::nullopt;
    }
    return info;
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

void writeInfo(const QByteArray& info, const QByteArray& installed)
{
    writeEntry("version", ReadInfoValue(info, "version"));
    writeEntry("date", ReadInfoValue(info, "date"));
    writeEntry("method", QByteArray::number(int(readUpgradeMethod(info))));
    const bool newer = IsNewerVersion(info, TauAutoUpgraderVersionControl::byNumber, installed, {});
    writeEntry("newer", newer ? "yes" : "no");
    for (const QByteArray& file : formUpgradeFiles(info))
        writeEntry("file", file);
    writeEntry("message", escaped(ReadInfoValue(info, "message", true)));
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fputs("usage: corvella-info [--installed VERSION] SOURCE\n", stderr);
        return exitUsage;
    }
    // Addresses are to be fetched here through the transfer layer with caching off; an outcome other than "done"
    // ("no-answer", "status N", "broken", "credentials REALM") is then the only line, with exitNotDone. Until that
    // layer exists they are refused.
    if (isAddress(arguments->source)) {
        writeError("fetching addresses is not built yet");
        return exitUsage;
    }
    const std::optional<QByteArray> info = readLocalFile(arguments->source);
    if (!info)
        return exitNotDone;
    writeEntry("outcome", "done");
    writeInfo(*info, arguments->installed);
    return exitDone;
}
