// corvella-sign keygen PRIVATE_KEY_FILE
// corvella-sign sign --product TITLE [--expires DATE] PRIVATE_KEY_FILE INFO_FILE FILE...
// corvella-sign verify PUBLIC_KEY INFO_FILE [FILE...]

#include "config/BuildConfig.h"
#include "contract/UpgradeContract.h"
#include "digest/Sha256.h"
#include "platform/system/FileKind.h"
#include "protect/UpdateSignature.h"
#include "update/info/InfoFile.h"
#include "update/info/SignedInfoFile.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <botan/auto_rng.h>
#include <botan/data_src.h>
#include <botan/ed25519.h>
#include <botan/pkcs8.h>
#include <botan/pubkey.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace corvella;

constexpr int exitDone = 0;
constexpr int exitNotDone = 1;
constexpr int exitUsage = 2;

// %1 is the title this build's program is looked up by.
constexpr char Usage[] = R"(usage: corvella-sign keygen PRIVATE_KEY_FILE
       corvella-sign sign --product TITLE [--expires DATE] PRIVATE_KEY_FILE INFO_FILE FILE...
       corvella-sign verify PUBLIC_KEY INFO_FILE [FILE...]

keygen  writes a new private key to PRIVATE_KEY_FILE (never over an existing file) and prints the public key
sign    writes the product, the expiry date, the SHA-256 and size of each FILE and the signature into INFO_FILE;
        one FILE per update file of INFO_FILE, in its order. TITLE is the title the program is looked up by
        (--product "%1" for this build); after DATE (month/day/year) the program refuses the file
verify  checks INFO_FILE's signature, product, expiry, version, digest and size entries, and, given the FILEs,
        their digests and sizes; PUBLIC_KEY is the Base64 of the public key or a file whose first line holds it
)";

// What `sign` writes besides the proofs of the files; the product is required.
struct SignOptions
{
    std::optional<QByteArray> product;
    std::optional<QByteArray> expires;
};

// Ends the command; its text goes to standard error.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QByteArray& message) : std::runtime_error(message.toStdString()) {}
};

void writeOut(const QByteArray& line)
{
    if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()) ||
        std::fflush(stdout) != 0)
        throw Failure("cannot write standard output");
}

void writeError(const QByteArray& message)
{
    std::fprintf(stderr, "corvella-sign: %s\n", message.constData());
}

// A pipe or a device would never end, and could fill the memory before anything is written.
void requireFile(const QByteArray& path)
{
    if (platform::FileKinds::instance().kindOf(path.toStdString()) == platform::FileKind::Special)
        throw Failure("cannot read " + path + ": it is a folder, pipe, device or socket, not a file");
}

QByteArray readFile(const QByteArray& path)
{
    requireFile(path);
    QFile file(QFile::decodeName(path));
    std::optional<QByteArray> bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!bytes || file.error() != QFileDevice::NoError)
        throw Failure("cannot read " + path + ": " + file.errorString().toLocal8Bit());
    return *bytes;
}

QByteArray digestOf(const QByteArray& path)
{
    requireFile(path);
    const std::optional<std::string> digest = sha256HexOfFile(path.toStdString());
    if (!digest)
        throw Failure("cannot read " + path);
    return QByteArray::fromStdString(*digest);
}

qint64 sizeOf(const QByteArray& path)
{
    const QFileInfo file(QFile::decodeName(path));
    if (!file.isFile())
        throw Failure("cannot read " + path);
    return file.size();
}

QByteArray counted(qsizetype count, const QByteArray& noun)
{
    return QByteArray::number(count) + ' ' + noun + (count == 1 ? "" : "s");
}

// The update files the program downloads and checks. A redirecting info file's address is a page the program opens
// in the browser: nothing is downloaded, so it has no digest.
QList<InfoFileEntry> downloadedEntries(const InfoFileValues& info)
{
    if (readUpgradeMethod(info) == TacUpgradeMethod::umRedirectToURL)
        return {};
    return formUpgradeFileEntries(info);
}

void requireOneFilePerEntry(const QByteArray& infoPath, const QList<InfoFileEntry>& entries,
                            const QList<QByteArray>& filePaths)
{
    if (entries.size() == filePaths.size())
        return;
    QList<QByteArray> keys;
    for (const InfoFileEntry& entry : entries)
        keys.append(entry.key);
    const QByteArray named = keys.isEmpty() ? QByteArray("no update file to download")
                                            : counted(entries.size(), "update file") + " (" + keys.join(", ") + ")";
    throw Failure(infoPath + " names " + named + " but " + counted(filePaths.size(), "file") +
                  (filePaths.size() == 1 ? " was" : " were") + " given");
}

void keygen(const QByteArray& keyPath)
{
    Botan::AutoSeeded_RNG rng;
    const Botan::Ed25519_PrivateKey key(rng);
    const std::string pem = Botan::PKCS8::PEM_encode(key);
    QFile file(QFile::decodeName(keyPath));
    // A replaced key could never sign again for the programs built with its public half.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (file.exists())
            throw Failure(keyPath + " exists already; keygen never replaces a file");
        throw Failure("cannot create " + keyPath + ": " + file.errorString().toLocal8Bit());
    }
    file.write(pem.data(), qint64(pem.size()));
    file.close();
    // A half-written key would only fail later, when an update is to be signed with it.
    if (file.error() != QFileDevice::NoError) {
        const QByteArray reason = file.errorString().toLocal8Bit();
        file.remove();
        throw Failure("cannot write " + keyPath + ": " + reason);
    }
    const std::vector<uint8_t>& publicKey = key.get_public_key();
    try {
        writeOut(QByteArray::fromStdString(encodeStandardBase64(
                     std::string_view(reinterpret_cast<const char*>(publicKey.data()), publicKey.size()))) +
                 '\n');
    } catch (const Failure&) {
        // Nothing has been signed with a key whose public half nobody saw: better none than one that cannot be used.
        file.remove();
        throw;
    }
}

std::unique_ptr<Botan::Private_Key> loadPrivateKey(const QByteArray& keyPath)
{
    const QByteArray pem = readFile(keyPath);
    std::unique_ptr<Botan::Private_Key> key;
    try {
        Botan::DataSource_Memory source(reinterpret_cast<const uint8_t*>(pem.constData()), size_t(pem.size()));
        key = Botan::PKCS8::load_key(source);
    } catch (const std::exception& error) {
        throw Failure(keyPath + " holds no unencrypted PKCS#8 private key: " + error.what());
    }
    if (key->algo_name() != "Ed25519")
        throw Failure(keyPath + " holds a key of type " + QByteArray::fromStdString(key->algo_name()) +
                      ", not Ed25519");
    return key;
}

// How the lines `sign` writes begin, in lower case.
constexpr const char* SignedEntryStarts[] = {"#product=", "#expires=", "#sha256_", "#size_", "#sig="};

// The text without the lines `sign` writes (product, expiry, digest and size entries, signature), ending in a line
// end so that what is added starts a line of its own. A lone CR ends a line too, as the update check reads it.
QByteArray withoutSignedEntries(const QByteArray& info, const QByteArray& lineEnd)
{
    QByteArray kept;
    for (qsizetype start = 0; start < info.size();) {
        qsizetype end = start;
        while (end < info.size() && info.at(end) != '\r' && info.at(end) != '\n')
            ++end;
        if (end < info.size())
            end += info.mid(end, 2) == "\r\n" ? 2 : 1;
        const QByteArray line = info.mid(start, end - start);
        const QByteArray lowered = line.toLower();
        if (!std::any_of(std::begin(SignedEntryStarts), std::end(SignedEntryStarts),
                         [&lowered](const char* start) { return lowered.startsWith(start); }))
            kept += line;
        start = end;
    }
    if (!kept.isEmpty() && !kept.endsWith('\n') && !kept.endsWith('\r'))
        kept += lineEnd;
    return kept;
}

QByteArray signatureOf(const Botan::Private_Key& key, const QByteArray& message)
{
    Botan::AutoSeeded_RNG rng;
    Botan::PK_Signer signer(key, rng, "Pure");
    const std::vector<uint8_t> signature =
        signer.sign_message(reinterpret_cast<const uint8_t*>(message.constData()), size_t(message.size()), rng);
    return QByteArray::fromStdString(
        encodeStandardBase64(std::string_view(reinterpret_cast<const char*>(signature.data()), signature.size())));
}

// Beside the file and renamed over it, so that a server never sees half an info file; the file keeps its
// permissions.
void replaceFile(const QByteArray& path, const QByteArray& bytes)
{
    QSaveFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure("cannot write " + path + ": " + file.errorString().toLocal8Bit());
}

// The program is looked up by its title before any "(", without blanks at its ends; a "#product=" entry ends at the
// first control character. A title that breaks either rule could never name the program.
void requireProductTitle(const QByteArray& title)
{
    if (title.isEmpty())
        throw Failure(QByteArray("--product needs the title the program is looked up by, such as \"") +
                      build_config::ProductTitle + '"');
    if (std::any_of(title.begin(), title.end(), [](char c) { return uchar(c) < 32 || c == 127; }))
        throw Failure("--product holds a control character, which would end the \"#product=\" entry");
    if (title.contains('('))
        throw Failure("--product " + title + " holds a \"(\"; the program is looked up by its title before any \"(\"");
    if (title.trimmed() != title)
        throw Failure("--product \"" + title +
                      "\" begins or ends with a blank; the program is looked up by its title without them");
}

// The date as the info file writes it, month/day/year with two-digit month and day.
QByteArray expiryDate(const QByteArray& argument)
{
    const std::optional<QDate> date = readInfoFileDate(argument);
    if (!date)
        throw Failure("--expires " + argument + " is no date of the form month/day/year, such as 12/31/2025");
    return date->toString(QStringLiteral("MM/dd/yyyy")).toLatin1();
}

// Why the update check would never count the file's version newer; nothing when it may.
std::optional<QByteArray> versionFault(const InfoFileValues& info, const QByteArray& infoPath)
{
    const QByteArray version = info.value("version");
    if (isNumericVersion(version))
        return std::nullopt;
    return infoPath +
           (version.isEmpty() ? QByteArray(" announces no version") : " announces the version \"" + version + '"') +
           ", not numbers joined by points such as 1.115: the update check never counts it newer";
}

// Where an entry the update check reads stands inside another value: inside a line, or inside the message, which runs
// over lines. The first occurrence of an entry counts, wherever it stands, so one there could hide an entry added by
// `sign`, or one further down, or stand for one that never was meant.
std::optional<QByteArray> entryInsideAValue(const QByteArray& text, const QByteArray& infoPath)
{
    const InfoFileValues info(text);
    const InfoFileValues::Range message = info.multiLineRange("message");
    for (const InfoFileValues::KeyAt& key : info.keys()) {
        if (!isReadInfoFileKey(key.key))
            continue;
        const QByteArray entry = "\"#" + key.key + "=\"";
        if (key.at >= message.start && key.at < message.end)
            return infoPath + " has " + entry +
                   " inside the message (from \"#message={\" to the first \"}\" or the end), where the update "
                   "check would read it";
        if (key.at > 0 && text.at(key.at - 1) != '\n' && text.at(key.at - 1) != '\r')
            return infoPath + " holds " + entry + " inside a line, where the update check would read it";
    }
    return std::nullopt;
}

// A self-upgrade stores each file under the last part of its address, and takes none whose name could leave the
// program's folder, hide there or be taken for a file of the update's own making. A setup is stored under a name of the
// program's making, and a redirecting file downloads nothing.
std::optional<QByteArray> refusedFileName(const InfoFileValues& info, const QByteArray& infoPath)
{
    if (readUpgradeMethod(info) != TacUpgradeMethod::umSelfUpgrade)
        return std::nullopt;
    for (const InfoFileEntry& entry : formUpgradeFileEntries(info)) {
        const QString name = FileNameFromURL(QString::fromUtf8(entry.address));
        if (!upgrader::isUpdateFileName(name.toStdString()))
            return infoPath + ": the update check would store " + entry.key + " as \"" + name.toUtf8() +
                   "\", a name it refuses (hidden, a folder, a separator, \":\", a control character, a blank or "
                   "\".\" at its end, or a name of the update's own files)";
    }
    return std::nullopt;
}

void sign(const SignOptions& options, const QByteArray& keyPath, const QByteArray& infoPath,
          const QList<QByteArray>& filePaths)
{
    const QByteArray& product = *options.product;
    requireProductTitle(product);
    const std::optional<QByteArray> expires =
        options.expires ? std::optional(expiryDate(*options.expires)) : std::nullopt;
    const std::unique_ptr<Botan::Private_Key> key = loadPrivateKey(keyPath);
    const QByteArray info = readFile(infoPath);
    const InfoFileValues values(info);
    if (const std::optional<QByteArray> fault = refusedFileName(values, infoPath))
        throw Failure(*fault);
    const QList<InfoFileEntry> entries = downloadedEntries(values);
    requireOneFilePerEntry(infoPath, entries, filePaths);
    const QByteArray lineEnd = info.contains("\r\n") ? "\r\n" : "\n";
    QByteArray text = withoutSignedEntries(info, lineEnd) + "#product=" + product + lineEnd;
    if (expires)
        text += "#expires=" + *expires + lineEnd;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        text += '#' + digestKeyOf(entries.at(index).key) + '=' + digestOf(filePaths.at(index)) + lineEnd;
        text +=
            '#' + sizeKeyOf(entries.at(index).key) + '=' + QByteArray::number(sizeOf(filePaths.at(index))) + lineEnd;
    }
    // The entries added here start their lines, and those of an earlier signing are gone: with no entry inside a
    // value, the ones added are those the update check reads.
    if (const std::optional<QByteArray> fault = entryInsideAValue(text, infoPath))
        throw Failure(*fault);
    const InfoFileValues written(text);
    if (isExpiredInfoFile(written, QDate::currentDate()))
        throw Failure("--expires " + *expires + " has passed: the update check would refuse the file");
    if (const std::optional<QByteArray> fault = versionFault(written, infoPath))
        throw Failure(*fault);
    text += "#sig=" + signatureOf(*key, text) + lineEnd;
    if (text.size() > kInfoFileSizeLimit)
        throw Failure("signed, " + infoPath + " would hold " + QByteArray::number(text.size()) +
                      " bytes, more than the " + QByteArray::number(kInfoFileSizeLimit) + " the update check reads");
    replaceFile(infoPath, text);
}

std::optional<QByteArray> publicKeyIn(const QByteArray& text)
{
    const std::optional<std::string> key = decodeUpdatePublicKey(text.toStdString());
    if (!key)
        return std::nullopt;
    return QByteArray::fromStdString(*key);
}

QByteArray readPublicKey(const QByteArray& argument)
{
    std::optional<QByteArray> key = publicKeyIn(argument);
    if (!key) {
        requireFile(argument);
        QFile file(QFile::decodeName(argument));
        if (file.open(QIODevice::ReadOnly))
            key = publicKeyIn(file.readLine().trimmed());
    }
    if (!key)
        throw Failure(argument +
                      " is neither the Base64 of an Ed25519 public key nor a file whose first line holds it");
    return *key;
}

bool isSha256Hex(const QByteArray& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Everything that would make the update check refuse the update, one line each; none when it would take it.
QList<QByteArray> verificationFaults(const QByteArray& publicKey, const QByteArray& infoPath,
                                     const QList<QByteArray>& filePaths)
{
    const QByteArray text = readFile(infoPath);
    const InfoFileValues info(text);
    QList<QByteArray> faults;
    if (text.size() > kInfoFileSizeLimit)
        faults.append(infoPath + " holds " + QByteArray::number(text.size()) + " bytes, more than the " +
                      QByteArray::number(kInfoFileSizeLimit) + " the update check reads");
    if (!readInfoFileSignature(text))
        faults.append("missing signature: the last line of " + infoPath + " is no \"#sig=\" line");
    else if (!isSignedInfoFile(text, publicKey))
        faults.append("bad signature: " + infoPath + " was changed after signing or signed with another key");
    if (info.value("product").isEmpty())
        faults.append("missing product entry (\"#product=\" and the title the program is looked up by)");
    if (isExpiredInfoFile(info, QDate::currentDate()))
        faults.append(readInfoFileDate(info.value("expires"))
                          ? "expired: the \"#expires=\" date " + info.value("expires") + " has passed"
                          : "the \"#expires=\" entry " + info.value("expires") + " is no date (month/day/year)");
    if (const std::optional<QByteArray> fault = versionFault(info, infoPath))
        faults.append(*fault);
    if (const std::optional<QByteArray> fault = refusedFileName(info, infoPath))
        faults.append(*fault);
    const QList<InfoFileEntry> entries = downloadedEntries(info);
    if (!filePaths.isEmpty())
        requireOneFilePerEntry(infoPath, entries, filePaths);
    for (qsizetype index = 0; index < entries.size(); ++index) {
        // Read as the update check reads it.
        const QByteArray& announced = entries.at(index).digest;
        if (announced.isEmpty())
            faults.append("missing digest entry for " + entries.at(index).key + " (\"#" +
                          digestKeyOf(entries.at(index).key) + "=\")");
        else if (!isSha256Hex(announced))
            faults.append("the digest entry for " + entries.at(index).key + " is no SHA-256 (64 hex digits)");
        else if (!filePaths.isEmpty() && digestOf(filePaths.at(index)) != announced)
            faults.append("digest of " + filePaths.at(index) + " differs from the entry for " + entries.at(index).key);
        const std::optional<qint64> size = entries.at(index).size;
        if (!size)
            faults.append("missing size entry for " + entries.at(index).key + " (\"#" +
                          sizeKeyOf(entries.at(index).key) + "=\" and the size in bytes)");
        else if (!filePaths.isEmpty() && sizeOf(filePaths.at(index)) != *size)
            faults.append("size of " + filePaths.at(index) + " differs from the entry for " + entries.at(index).key);
    }
    return faults;
}

int verify(const QByteArray& publicKeyArgument, const QByteArray& infoPath, const QList<QByteArray>& filePaths)
{
    const QList<QByteArray> faults = verificationFaults(readPublicKey(publicKeyArgument), infoPath, filePaths);
    for (const QByteArray& fault : faults)
        writeError(fault);
    if (!faults.isEmpty())
        return exitNotDone;
    writeOut("corvella-sign: verified\n");
    return exitDone;
}

// Takes `sign`'s options, wherever they stand, out of `arguments`; nothing when one is unknown, repeated or has no
// value.
std::optional<SignOptions> takeSignOptions(QList<QByteArray>& arguments)
{
    SignOptions options;
    QList<QByteArray> operands;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QByteArray& argument = arguments.at(index);
        if (!argument.startsWith("--")) {
            operands.append(argument);
            continue;
        }
        if (index + 1 == arguments.size())
            return std::nullopt;
        const QByteArray& value = arguments.at(++index);
        if (argument == "--product" && !options.product) {
            options.product = value;
        } else if (argument == "--expires" && !options.expires) {
            options.expires = value;
        } else {
            return std::nullopt;
        }
    }
    arguments = operands;
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QList<QByteArray> arguments(argv + 1, argv + argc);
    const QByteArray command = arguments.value(0);
    const std::optional<SignOptions> signOptions =
        command == "sign" ? takeSignOptions(arguments) : std::optional<SignOptions>();
    const bool usable = (command == "keygen" && arguments.size() == 2) ||
                        (command == "sign" && signOptions && arguments.size() >= 3) ||
                        (command == "verify" && arguments.size() >= 3);
    if (!usable) {
        std::fputs(QString::fromUtf8(Usage).arg(QString::fromUtf8(build_config::ProductTitle)).toUtf8().constData(),
                   stderr);
        return exitUsage;
    }
    // A file signed for no product is one the update check refuses.
    if (signOptions && !signOptions->product) {
        writeError(QByteArray("sign needs --product TITLE, the title the program is looked up by, such as \"") +
                   build_config::ProductTitle + '"');
        return exitUsage;
    }
    const QList<QByteArray> filePaths = arguments.mid(3);
    try {
        if (command == "keygen")
            keygen(arguments.at(1));
        else if (command == "sign")
            sign(*signOptions, arguments.at(1), arguments.at(2), filePaths);
        else
            return verify(arguments.at(1), arguments.at(2), filePaths);
    } catch (const std::exception& error) {
        writeError(error.what());
        return exitNotDone;
    }
    return exitDone;
}
