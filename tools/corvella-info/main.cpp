// corvella-info [--installed VERSION] [--key BASE64] [--product TITLE] SOURCE
// Prints an info file the way the update check reads it, one "name<TAB>value" a line.

#include "config/BuildConfig.h"
#include "corvella-info/EscapedText.h"
#include "platform/network/HttpTransfer.h"
#include "platform/system/FileKind.h"
#include "protect/UpdateSignature.h"
#include "update/info/InfoFile.h"
#include "update/info/SignedInfoFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

using namespace corvella;

constexpr int exitDone = 0;
constexpr int exitNotDone = 1;
constexpr int exitUsage = 2;

constexpr char Usage[] = "usage: corvella-info [--installed VERSION] [--key BASE64] [--product TITLE] SOURCE\n";

// The key and the product are the build's unless given.
struct Arguments
{
    QByteArray installed = "0.0";
    QByteArray key = build_config::UpdatePublicKey;
    QByteArray product = build_config::ProductTitle;
    QByteArray source;
};

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void writeError(const QByteArray& message)
{
    const QByteArray line = "corvella-info: " + escapedText(message) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

std::optional<Arguments> parseArguments(int argc, char* argv[])
{
    Arguments arguments;
    bool haveSource = false;
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument = argv[index];
        if (argument == "--installed" && index + 1 < argc) {
            arguments.installed = argv[++index];
        } else if (argument == "--key" && index + 1 < argc) {
            arguments.key = argv[++index];
        } else if (argument == "--product" && index + 1 < argc) {
            arguments.product = argv[++index];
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

// At most one byte more than the update check reads, so that a longer file is told from one it reads. A pipe or a
// device could hold the tool for ever or fill its memory: only a file is read.
std::optional<QByteArray> readLocalFile(const QByteArray& path)
{
    if (platform::FileKinds::instance().kindOf(path.toStdString()) == platform::FileKind::Special) {
        writeError("cannot read " + path + ": it is a folder, pipe, device or socket, not a file");
        return std::nullopt;
    }
    QFile file(QFile::decodeName(path));
    std::optional<QByteArray> info;
    if (file.open(QIODevice::ReadOnly))
        info = file.read(kInfoFileSizeLimit + 1);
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
    transfer.setBodyDeadline(kInfoFileDeadline);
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

// Every value is escaped: the message runs over several lines, and no value may act on the terminal it is shown on.
void writeEntry(const QByteArray& name, const QByteArray& value)
{
    writeOut(name + '\t' + escapedText(value) + '\n');
}

QByteArray signatureState(const std::optional<QByteArray>& key, const std::optional<InfoFileRefusal>& refusal)
{
    if (!key)
        return "not checked";
    if (refusal == InfoFileRefusal::noSignature)
        return "missing";
    if (refusal == InfoFileRefusal::badSignature)
        return "invalid";
    return "valid";
}

QByteArray refusalReason(InfoFileRefusal refusal, const InfoFileValues& info, const QByteArray& product)
{
    switch (refusal) {
    case InfoFileRefusal::noSignature:
        return "the last line is no \"#sig=\" line";
    case InfoFileRefusal::badSignature:
        return "the file was changed after signing or signed with another key";
    case InfoFileRefusal::noProduct:
        return "the file names no product (\"#product=\")";
    case InfoFileRefusal::otherProduct:
        return "the file is for the product \"" + info.value("product") + "\", not \"" + product + '"';
    case InfoFileRefusal::expired:
        return "the file's \"#expires=\" date " + info.value("expires") + " has passed or is no date";
    }
    return {};
}

// With a key, what the program with that key and product decides: a file it refuses is "refused", with the reason on
// standard error, and only a numeric version may be newer.
void writeInfo(const QByteArray& text, const Arguments& arguments, const std::optional<QByteArray>& key)
{
    const InfoFileValues info(text);
    std::optional<InfoFileRefusal> refusal;
    if (key)
        refusal = signedInfoFileRefusal(info, *key, QString::fromUtf8(arguments.product), QDate::currentDate());
    writeEntry("signature", signatureState(key, refusal));
    writeEntry("version", info.value("version"));
    writeEntry("date", info.value("date"));
    writeEntry("method", QByteArray::number(int(readUpgradeMethod(info))));
    if (refusal) {
        writeEntry("newer", "refused");
        writeError("refused: " + refusalReason(*refusal, info, arguments.product));
    } else {
        const bool newer = IsNewerVersion(info, TauAutoUpgraderVersionControl::byNumber, arguments.installed, {},
                                          key ? AnnouncedVersions::numericOnly : AnnouncedVersions::anyText);
        writeEntry("newer", newer ? "yes" : "no");
    }
    for (const QByteArray& file : formUpgradeFiles(info))
        writeEntry("file", file);
    writeEntry("message", info.multiLineValue("message"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fputs(Usage, stderr);
        return exitUsage;
    }
    // An empty key checks no signature, as a build without one.
    std::optional<QByteArray> key;
    if (!arguments->key.isEmpty()) {
        const std::optional<std::string> decoded = decodeUpdatePublicKey(arguments->key.toStdString());
        if (!decoded) {
            writeError(arguments->key + " is not the Base64 of an Ed25519 public key (43 characters and \"=\")");
            return exitUsage;
        }
        key = QByteArray::fromStdString(*decoded);
    }
    QByteArray info;
    QByteArray outcome;
    if (platform::isHttpAddress(QString::fromUtf8(arguments->source))) {
        outcome = fetchInfo(arguments->source, info);
    } else {
        const std::optional<QByteArray> local = readLocalFile(arguments->source);
        if (!local)
            return exitNotDone;
        info = *local;
        // As an answer that long breaks the check.
        outcome = info.size() > kInfoFileSizeLimit ? "broken" : "done";
        if (outcome != "done")
            writeError(arguments->source + " holds more than the " + QByteArray::number(kInfoFileSizeLimit) +
                       " bytes the update check reads");
    }
    writeEntry("outcome", outcome);
    if (outcome != "done")
        return exitNotDone;
    writeInfo(info, *arguments, key);
    return exitDone;
}
