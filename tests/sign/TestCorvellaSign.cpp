#include "config/BuildConfig.h"
#include "support/FileContent.h"
#include "support/RunProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

// An update as its distributor has it just before publishing: a key pair, two update files and their info file.
struct Release
{
    QString folder;
    QString privateKey;
    QString publicKey;
    QString info;
    QStringList files;

    QStringList verifyArguments() const { return QStringList{"verify", publicKey, info} + files; }
};

using Change = std::function<void(Release&)>;
Q_DECLARE_METATYPE(Change)

class TestCorvellaSign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keygen();
    void keygenKeepsAnExistingFile();
    void keygenWithoutStandardOutput();
    void signThenVerify_data();
    void signThenVerify();
    void redirectHasNoFiles();
    void signRefusals_data();
    void signRefusals();
    void specialFiles_data();
    void specialFiles();
    void verifyFailures_data();
    void verifyFailures();
    void usageErrors_data();
    void usageErrors();
    void independentSignatureVerifies();
    void signatureVerifiesIndependently();

private:
    // Keys Botan reads but must not sign with, made by another implementation.
    QTemporaryDir m_foreignKeys;
};

namespace {

const QByteArray sampleInfo = "Corvella update\r\n"
                              "#version=1.115\r\n"
                              "#url=https://updates.example/corvella/1.115/corvella\r\n"
                              "#url0=https://updates.example/corvella/1.115/data.bin\r\n"
                              "#message={Faster.}\r\n";

// Signs the info file's bytes as they are with the Ed25519 key of a PEM file ("-": a new key) and prints the public
// key; an implementation that owes nothing to ours.
const char* const pythonSign = R"(
import base64, sys
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey
key_path, info_path = sys.argv[1:]
if key_path == '-':
    key = Ed25519PrivateKey.generate()
else:
    with open(key_path, 'rb') as pem:
        key = serialization.load_pem_private_key(pem.read(), password=None)
with open(info_path, 'rb') as info:
    text = info.read()
with open(info_path, 'wb') as info:
    info.write(text + b'#sig=' + base64.b64encode(key.sign(text)) + b'\r\n')
raw = key.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
print(base64.b64encode(raw).decode())
)";

// Exits 0 only when the last "#sig=" of the info file signs every byte before it under the Base64 public key.
const char* const pythonVerify = R"(
import base64, sys
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PublicKey
public_key, info_path = sys.argv[1:]
with open(info_path, 'rb') as info:
    text = info.read()
start = text.rindex(b'#sig=')
signature = base64.b64decode(text[start + 5:].rstrip(b'\r\n'), validate=True)
Ed25519PublicKey.from_public_bytes(base64.b64decode(public_key, validate=True)).verify(signature, text[:start])
)";

// The product the program named Corvella is looked up by.
const QStringList forCorvella{"--product", "Corvella"};

ProcessRun runTool(const QStringList& arguments)
{
    return runProcess(QStringLiteral(CORVELLA_SIGN), arguments);
}

ProcessRun runPython(const char* script, const QStringList& arguments)
{
    return runProcess(QStringLiteral(PYTHON3), QStringList{"-c", script} + arguments);
}

QByteArray sha256Hex(const QString& path)
{
    return QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256).toHex();
}

// A new key pair in the folder; the public key, or empty when keygen failed.
QString newKey(const QString& privateKey)
{
    const ProcessRun run = runTool({"keygen", privateKey});
    return run.exitCode == 0 ? QString::fromLatin1(run.out.trimmed()) : QString();
}

// The release's files, with the info file not yet signed.
Release unsignedRelease(const QString& folder)
{
    Release release;
    release.folder = folder;
    release.privateKey = folder + "/key.pem";
    release.publicKey = newKey(release.privateKey);
    release.info = folder + "/corvella.ini";
    release.files = QStringList{folder + "/corvella", folder + "/data.bin"};
    writeContent(release.files.at(0), "the new program");
    writeContent(release.files.at(1), "its data");
    writeContent(release.info, sampleInfo);
    return release;
}

Release signedRelease(const QString& folder)
{
    Release release = unsignedRelease(folder);
    const ProcessRun run =
        runTool(QStringList{"sign"} + forCorvella + QStringList{release.privateKey, release.info} + release.files);
    if (run.exitCode != 0)
        qWarning("signing the release failed: %s", run.err.constData());
    return release;
}

// The table's text with %1 and %2 standing for the folders.
QString inFolders(QString text, const QString& first, const QString& second = {})
{
    return text.replace("%1", first).replace("%2", second);
}

ino_t inodeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

void editInfo(const Release& release, const QByteArray& before, const QByteArray& after)
{
    writeContent(release.info, contentOf(release.info).replace(before, after));
}

} // namespace

void TestCorvellaSign::initTestCase()
{
    const ProcessRun keys = runPython(R"(
import sys
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import ec, ed25519
def write(name, key, encryption):
    with open(sys.argv[1] + '/' + name, 'wb') as out:
        out.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8, encryption))
write('encrypted.pem', ed25519.Ed25519PrivateKey.generate(), serialization.BestAvailableEncryption(b'secret'))
write('ecdsa.pem', ec.generate_private_key(ec.SECP256R1()), serialization.NoEncryption())
)",
                                      {m_foreignKeys.path()});
    QCOMPARE(keys.err, QByteArray());
    QCOMPARE(keys.exitCode, 0);
}

void TestCorvellaSign::keygen()
{
    QTemporaryDir folder;
    const QString privateKey = folder.filePath("key.pem");

    const ProcessRun run = runTool({"keygen", privateKey});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QRegularExpression("^[A-Za-z0-9+/]{43}=\n$").match(QString::fromLatin1(run.out)).hasMatch(),
             run.out.constData());
    QVERIFY(contentOf(privateKey).startsWith("-----BEGIN PRIVATE KEY-----\n"));
    QCOMPARE(QFile::permissions(privateKey),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The printed key is the public half of the one in the file, as another implementation reads the file.
    writeContent(folder.filePath("corvella.ini"), sampleInfo);
    const ProcessRun python = runPython(pythonSign, {privateKey, folder.filePath("corvella.ini")});
    QCOMPARE(python.err, QByteArray());
    QCOMPARE(python.out, run.out);
}

void TestCorvellaSign::keygenKeepsAnExistingFile()
{
    QTemporaryDir folder;
    const QString privateKey = folder.filePath("key.pem");
    QVERIFY(writeContent(privateKey, "the key every published program trusts"));

    const ProcessRun run = runTool({"keygen", privateKey});
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, "corvella-sign: " + privateKey.toUtf8() + " exists already; keygen never replaces a file\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(contentOf(privateKey), QByteArray("the key every published program trusts"));
}

void TestCorvellaSign::keygenWithoutStandardOutput()
{
    QTemporaryDir folder;
    const QString privateKey = folder.filePath("key.pem");
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CORVELLA_SIGN), {"keygen", privateKey});
    QVERIFY(process.waitForFinished());

    QCOMPARE(process.readAllStandardError(), QByteArray("corvella-sign: cannot write standard output\n"));
    QCOMPARE(process.exitCode(), 1);
    // Its public half was never seen, so the key could sign nothing that a program would accept.
    QVERIFY(!QFile::exists(privateKey));
}

void TestCorvellaSign::signThenVerify_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("kept");
    // The lines written before the digest and size entries.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("lineEnd");

    QTest::newRow("CRLF, url and url0") << sampleInfo << forCorvella << sampleInfo
                                        << QByteArray("#product=Corvella\r\n") << QByteArray("\r\n");
    QTest::newRow("LF, no line end after the last line")
        << QByteArray("#version=1.115\n#URL=https://u.example/corvella\n#url0=https://u.example/data.bin")
        << forCorvella
        << QByteArray("#version=1.115\n#URL=https://u.example/corvella\n#url0=https://u.example/data.bin\n")
        << QByteArray("#product=Corvella\n") << QByteArray("\n");
    QTest::newRow("signed before: every entry signing writes and the signature go, in any case")
        << QByteArray(
               "#version=1.115\r\n#PRODUCT=Old\r\n#SHA256_URL=00\r\n#Size_Url=1\r\n#url=https://u.example/corvella\r\n"
               "#sig=AAAA\r\n#url0=https://u.example/data.bin\r\n#sha256_url7=stale\r\n#Expires=01/01/2000\r\n"
               "#sha256_url0=11\r\n#sig=BBBB\r\n")
        << forCorvella
        << QByteArray("#version=1.115\r\n#url=https://u.example/corvella\r\n#url0=https://u.example/data.bin\r\n")
        << QByteArray("#product=Corvella\r\n") << QByteArray("\r\n");
    // A setup is stored under a name of the program's making: its address need not end in a file name.
    const QByteArray setup = "#version=1.115\r\n#method=1\r\n#url=https://u.example/setup/\r\n"
                             "#url0=https://u.example/.data\r\n";
    QTest::newRow("a setup, addresses without a file name")
        << setup << forCorvella << setup << QByteArray("#product=Corvella\r\n") << QByteArray("\r\n");
    // Options may follow the files; the date is written as the update check writes its dates.
    QTest::newRow("with an expiry date") << sampleInfo
                                         << QStringList{"--expires", "1/2/2999", "--product", "Mail Merge Studio"}
                                         << sampleInfo
                                         << QByteArray("#product=Mail Merge Studio\r\n#expires=01/02/2999\r\n")
                                         << QByteArray("\r\n");
}

void TestCorvellaSign::signThenVerify()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, lineEnd);
    QTemporaryDir folder;
    Release release = unsignedRelease(folder.path());
    QVERIFY(!release.publicKey.isEmpty());
    QVERIFY(writeContent(release.info, info));
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(release.info, permissions));

    const ino_t unsignedInode = inodeOf(release.info);

    const QStringList signArguments = QStringList{"sign", release.privateKey, release.info} + release.files + options;
    const ProcessRun run = runTool(signArguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Renamed over the old file, never rewritten in place, so that a server never hands out half of it.
    QVERIFY(inodeOf(release.info) != unsignedInode);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"corvella", "corvella.ini", "data.bin", "key.pem"}));
    const QByteArray signedInfo = contentOf(release.info);
    const QByteArray expected = kept + written + "#sha256_url=" + sha256Hex(release.files.at(0)) + lineEnd +
                                "#size_url=15" + lineEnd + "#sha256_url0=" + sha256Hex(release.files.at(1)) + lineEnd +
                                "#size_url0=8" + lineEnd;
    QCOMPARE(signedInfo.first(std::min(signedInfo.size(), expected.size())), expected);
    QVERIFY2(QRegularExpression("^#sig=[A-Za-z0-9+/]{86}==" + QRegularExpression::escape(lineEnd) + "$")
                 .match(QString::fromLatin1(signedInfo.sliced(expected.size())))
                 .hasMatch(),
             signedInfo.constData());
    QCOMPARE(QFile::permissions(release.info), permissions);

    const QString publicKeyFile = folder.filePath("update-public-key.txt");
    QVERIFY(writeContent(publicKeyFile, release.publicKey.toLatin1() + "\n"));
    for (const QStringList& arguments : {release.verifyArguments(), QStringList{"verify", publicKeyFile, release.info},
                                         QStringList{"verify", release.publicKey, release.info}}) {
        const ProcessRun verify = runTool(arguments);
        QCOMPARE(verify.err, QByteArray());
        QCOMPARE(verify.out, QByteArray("corvella-sign: verified\n"));
        QCOMPARE(verify.exitCode, 0);
    }

    // Signing again replaces what the first signing added, and Ed25519 signs the same bytes the same way.
    QCOMPARE(runTool(signArguments).exitCode, 0);
    QCOMPARE(contentOf(release.info), signedInfo);
}

void TestCorvellaSign::redirectHasNoFiles()
{
    // method=2 sends the user to the address in the browser: nothing is downloaded, so nothing has a digest.
    QTemporaryDir folder;
    const Release release = unsignedRelease(folder.path());
    const QByteArray info = "#version=1.115\n#method=2\n#url=https://corvella.example/download\n";
    QVERIFY(writeContent(release.info, info + "#sha256_url=00\n"));

    const ProcessRun withFile =
        runTool(QStringList{"sign", release.privateKey, release.info, release.files.at(0)} + forCorvella);
    QCOMPARE(withFile.err,
             "corvella-sign: " + release.info.toUtf8() + " names no update file to download but 1 file was given\n");
    QCOMPARE(withFile.exitCode, 1);

    const ProcessRun run = runTool(QStringList{"sign", release.privateKey, release.info} + forCorvella);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(contentOf(release.info).startsWith(info + "#product=Corvella\n#sig="),
             contentOf(release.info).constData());
    const ProcessRun verify = runTool({"verify", release.publicKey, release.info});
    QCOMPARE(verify.err, QByteArray());
    QCOMPARE(verify.out, QByteArray("corvella-sign: verified\n"));
    QCOMPARE(verify.exitCode, 0);
}

void TestCorvellaSign::signRefusals_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("keyFile");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("error");

    // %1 is the release's folder, %2 the folder of the foreign keys. What follows a key error's colon is Botan's.
    const QStringList bothFiles{"corvella", "data.bin"};
    // What the update check would refuse, or never count newer, is not signed.
    const auto product = [](const QString& title) { return QStringList{"--product", title}; };
    QTest::newRow("an empty product") << sampleInfo << product("") << "%1/key.pem" << bothFiles
                                      << QStringLiteral("--product needs the title the program is looked up by, "
                                                        "such as \"%1\"\n")
                                             .arg(corvella::build_config::ProductTitle);
    QTest::newRow("a product with a bracket")
        << sampleInfo << product("Corvella (beta)") << "%1/key.pem" << bothFiles
        << "--product Corvella (beta) holds a \"(\"; the program is looked up by its title before any \"(\"\n";
    QTest::newRow("a product ending in a blank")
        << sampleInfo << product("Corvella ") << "%1/key.pem" << bothFiles
        << "--product \"Corvella \" begins or ends with a blank; the program is looked up by its title without them\n";
    QTest::newRow("a product with a control character")
        << sampleInfo << product("Cor\x1bvella") << "%1/key.pem" << bothFiles
        << "--product holds a control character, which would end the \"#product=\" entry\n";
    QTest::newRow("an expiry that is no date")
        << sampleInfo << (forCorvella + QStringList{"--expires", "2999-12-31"}) << "%1/key.pem" << bothFiles
        << "--expires 2999-12-31 is no date of the form month/day/year, such as 12/31/2025\n";
    QTest::newRow("an expiry that has passed")
        << sampleInfo << (forCorvella + QStringList{"--expires", "1/1/2000"}) << "%1/key.pem" << bothFiles
        << "--expires 01/01/2000 has passed: the update check would refuse the file\n";
    QTest::newRow("a product entry inside a line") << sampleInfo + "see #product=Other\r\n"
                                                   << forCorvella << "%1/key.pem" << bothFiles
                                                   << "%1/corvella.ini holds \"#product=\" inside a line, where the "
                                                      "update check would read it\n";
    QTest::newRow("an expiry entry inside a line") << sampleInfo + "see #expires=01/01/2000\r\n"
                                                   << forCorvella << "%1/key.pem" << bothFiles
                                                   << "%1/corvella.ini holds \"#expires=\" inside a line, where the "
                                                      "update check would read it\n";
    QByteArray lettered = sampleInfo;
    lettered.replace("#version=1.115", "#version=1.99b");
    QTest::newRow("a version with a letter")
        << lettered << forCorvella << "%1/key.pem" << bothFiles
        << "%1/corvella.ini announces the version \"1.99b\", not numbers joined by points such as 1.115: the update "
           "check never counts it newer\n";
    QByteArray unversioned = sampleInfo;
    unversioned.replace("#version=1.115\r\n", "");
    QTest::newRow("no version") << unversioned << forCorvella << "%1/key.pem" << bothFiles
                                << "%1/corvella.ini announces no version, not numbers joined by points such as "
                                   "1.115: the update check never counts it newer\n";
    QTest::newRow("larger than the update check reads")
        << sampleInfo + "Notes: " + QByteArray(1024 * 1024, 'n') + "\r\n"
        << forCorvella << "%1/key.pem" << bothFiles << "signed, %1/corvella.ini would hold ";
    QTest::newRow("one file too few") << sampleInfo << forCorvella << "%1/key.pem" << QStringList{"corvella"}
                                      << "%1/corvella.ini names 2 update files (url, url0) but 1 file was given\n";
    QTest::newRow("one file too many") << sampleInfo << forCorvella << "%1/key.pem"
                                       << QStringList{"corvella", "data.bin", "corvella"}
                                       << "%1/corvella.ini names 2 update files (url, url0) but 3 files were given\n";
    QTest::newRow("a file that cannot be read")
        << sampleInfo << forCorvella << "%1/key.pem" << QStringList{"corvella", "missing.bin"}
        << "cannot read %1/missing.bin\n";
    QTest::newRow("a folder for a file") << sampleInfo << forCorvella << "%1/key.pem" << QStringList{"corvella", "."}
                                         << "cannot read %1/.: it is a folder, pipe, device or socket, not a file\n";
    QTest::newRow("a digest entry inside a line, which the update check would read first")
        << sampleInfo + "see #sha256_url0=0000\r\n"
        << forCorvella << "%1/key.pem" << bothFiles
        << "%1/corvella.ini holds \"#sha256_url0=\" inside a line, where the update check would read it\n";
    // Any entry the update check reads, not only those signing writes: the first occurrence counts.
    QTest::newRow("an address inside the message's line")
        << QByteArray(sampleInfo).replace("Faster.", "Faster. #URL=https://other.example/corvella") << forCorvella
        << "%1/key.pem" << bothFiles
        << "%1/corvella.ini has \"#url=\" inside the message (from \"#message={\" to the first \"}\" or the end), "
           "where the update check would read it\n";
    QTest::newRow("an address starting a line of the message, before the file's own")
        << "#message={New:\r\n#url=https://other.example/corvella\r\n}\r\n" + sampleInfo << forCorvella << "%1/key.pem"
        << bothFiles
        << "%1/corvella.ini has \"#url=\" inside the message (from \"#message={\" to the first \"}\" or the end), "
           "where the update check would read it\n";
    QTest::newRow("an address the file does not reach yet, inside a line")
        << sampleInfo + "see #url9=https://other.example/x\r\n"
        << forCorvella << "%1/key.pem" << bothFiles
        << "%1/corvella.ini holds \"#url9=\" inside a line, where the update check would read it\n";
    for (const char* key : {"version", "method", "date", "sig"}) {
        QTest::newRow(qPrintable(QStringLiteral("a %1 entry inside a line").arg(key)))
            << "Corvella update #" + QByteArray(key) + "=1\r\n" + sampleInfo << forCorvella << "%1/key.pem" << bothFiles
            << "%1/corvella.ini holds \"#" + QString::fromLatin1(key) +
                   "=\" inside a line, where the update check would read it\n";
    }
    QTest::newRow("a message without its end, which would take in the entries signing adds")
        << QByteArray(sampleInfo).replace("Faster.}", "Faster.") << forCorvella << "%1/key.pem" << bothFiles
        << "%1/corvella.ini has \"#product=\" inside the message (from \"#message={\" to the first \"}\" or the "
           "end), where the update check would read it\n";
    // The program stores each file of a self-upgrade under the last part of its address, and refuses these names.
    for (const char* name : {".hidden", "", "corvella.uTMP", "corvella."}) {
        QTest::newRow(qPrintable(QStringLiteral("an update file named \"%1\"").arg(name)))
            << QByteArray(sampleInfo).replace("1.115/data.bin", "1.115/" + QByteArray(name)) << forCorvella
            << "%1/key.pem" << bothFiles
            << "%1/corvella.ini: the update check would store url0 as \"" + QString::fromLatin1(name) +
                   "\", a name it refuses (hidden, a folder, a separator, \":\", a control character, a blank or \".\" "
                   "at its end, or a name of the update's own files)\n";
    }
    QTest::newRow("no key file") << sampleInfo << forCorvella << "%1/missing.pem" << bothFiles
                                 << "cannot read %1/missing.pem: No such file or directory\n";
    QTest::newRow("a key file that holds no key") << sampleInfo << forCorvella << "%1/corvella" << bothFiles
                                                  << "%1/corvella holds no unencrypted PKCS#8 private key: ";
    QTest::newRow("an encrypted key") << sampleInfo << forCorvella << "%2/encrypted.pem" << bothFiles
                                      << "%2/encrypted.pem holds no unencrypted PKCS#8 private key: ";
    QTest::newRow("a key of another type") << sampleInfo << forCorvella << "%2/ecdsa.pem" << bothFiles
                                           << "%2/ecdsa.pem holds a key of type ECDSA, not Ed25519\n";
}

void TestCorvellaSign::signRefusals()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, options);
    QFETCH(QString, keyFile);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const Release release = unsignedRelease(folder.path());
    QVERIFY(writeContent(release.info, info));
    QStringList arguments = QStringList{"sign"} + options;
    arguments << inFolders(keyFile, folder.path(), m_foreignKeys.path()) << release.info;
    for (const QString& file : files)
        arguments.append(folder.filePath(file));

    const ProcessRun run = runTool(arguments);
    QCOMPARE(run.out, QByteArray());
    const QByteArray expected = "corvella-sign: " + inFolders(error, folder.path(), m_foreignKeys.path()).toUtf8();
    QVERIFY2(run.err.startsWith(expected) && run.err.count('\n') == 1 && run.err.endsWith('\n'), run.err.constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(contentOf(release.info), info);
}

// A pipe or a device never ends: read, it would hold the tool for ever or fill its memory. %1 is the release's
// folder, %k its public key and %s the file that is none: a pipe made in the folder, a device or the folder.
void TestCorvellaSign::specialFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("special");

    const QStringList sign = QStringList{"sign"} + forCorvella;
    for (const QString& special : {QStringLiteral("%1/pipe"), QStringLiteral("/dev/zero"), QStringLiteral("%1")}) {
        const QByteArray kind = special == "%1" ? "the folder" : special == "%1/pipe" ? "a pipe" : "/dev/zero";
        QTest::newRow(kind + " as the info file to sign")
            << sign + QStringList{"%1/key.pem", "%s", "%1/corvella", "%1/data.bin"} << special;
        QTest::newRow(kind + " as an update file to sign")
            << sign + QStringList{"%1/key.pem", "%1/corvella.ini", "%1/corvella", "%s"} << special;
        QTest::newRow(kind + " as the private key")
            << sign + QStringList{"%s", "%1/corvella.ini", "%1/corvella", "%1/data.bin"} << special;
        QTest::newRow(kind + " as the public key") << QStringList{"verify", "%s", "%1/corvella.ini"} << special;
        QTest::newRow(kind + " as the info file to verify") << QStringList{"verify", "%k", "%s"} << special;
        QTest::newRow(kind + " as an update file to verify")
            << QStringList{"verify", "%k", "%1/corvella.ini", "%1/corvella", "%s"} << special;
    }
}

void TestCorvellaSign::specialFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, special);
    QTemporaryDir folder;
    const Release release = signedRelease(folder.path());
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600) == 0);
    const QByteArray info = contentOf(release.info);
    special.replace("%1", folder.path());
    for (QString& argument : arguments)
        argument.replace("%1", folder.path()).replace("%k", release.publicKey).replace("%s", special);

    const ProcessRun run = runTool(arguments);
    QCOMPARE(run.err, "corvella-sign: cannot read " + special.toUtf8() +
                          ": it is a folder, pipe, device or socket, not a file\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(contentOf(release.info), info);
}

void TestCorvellaSign::verifyFailures_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("error");

    QTest::newRow("one byte changed") << Change([](Release& release) { editInfo(release, "1.115", "1.116"); })
                                      << "bad signature: %1/corvella.ini was changed after signing or signed with "
                                         "another key";
    QTest::newRow("another key") << Change([](Release& release) {
        release.publicKey = newKey(release.folder + "/other.pem");
    }) << "bad signature: %1/corvella.ini was changed after signing or signed with another key";
    QTest::newRow("text after the signature line")
        << Change([](Release& release) { writeContent(release.info, contentOf(release.info) + "#url1=x\r\n"); })
        << "missing signature: the last line of %1/corvella.ini is no \"#sig=\" line";
    QTest::newRow("a file whose digest differs")
        << Change([](Release& release) { writeContent(release.files.at(1), "its date"); })
        << "digest of %1/data.bin differs from the entry for url0";
    QTest::newRow("a file whose size differs")
        << Change([](Release& release) { writeContent(release.files.at(1), "its data and more"); })
        << "digest of %1/data.bin differs from the entry for url0\ncorvella-sign: size of %1/data.bin differs from "
           "the entry for url0";
    // Signed properly, by another implementation, so that only url0's entries are wrong; and checked without the
    // files. Its digest and size entries are the last lines before the signature.
    const QByteArray keep = "keep";
    const auto signedWithEntries = [keep](const QByteArray& digestEntry, const QByteArray& sizeEntry) {
        return Change([=](Release& release) {
            const QByteArray text = contentOf(release.info);
            const qsizetype digestLine = text.indexOf("#sha256_url0=");
            const qsizetype sizeLine = text.indexOf("#size_url0=");
            const qsizetype signatureLine = text.indexOf("#sig=");
            writeContent(release.info,
                         text.first(digestLine) +
                             (digestEntry == keep ? text.mid(digestLine, sizeLine - digestLine) : digestEntry) +
                             (sizeEntry == keep ? text.mid(sizeLine, signatureLine - sizeLine) : sizeEntry));
            runPython(pythonSign, {release.privateKey, release.info});
            release.files.clear();
        });
    };
    QTest::newRow("a missing digest entry, without files")
        << signedWithEntries("", keep) << "missing digest entry for url0 (\"#sha256_url0=\")";
    QTest::newRow("a digest entry that is no SHA-256, without files")
        << signedWithEntries("#sha256_url0=" + QByteArray(63, 'a') + "\r\n", keep)
        << "the digest entry for url0 is no SHA-256 (64 hex digits)";
    QTest::newRow("a missing size entry, without files")
        << signedWithEntries(keep, "") << "missing size entry for url0 (\"#size_url0=\" and the size in bytes)";
    QTest::newRow("a size entry that is no number, without files")
        << signedWithEntries(keep, "#size_url0=8 bytes\r\n")
        << "missing size entry for url0 (\"#size_url0=\" and the size in bytes)";
    // Signed properly, by another implementation, with the entries the program checks changed.
    const auto resignedWith = [](const QByteArray& before, const QByteArray& after) {
        return Change([=](Release& release) {
            const QByteArray text = contentOf(release.info);
            writeContent(release.info, text.first(text.indexOf("#sig=")).replace(before, after));
            runPython(pythonSign, {release.privateKey, release.info});
        });
    };
    QTest::newRow("no product entry") << resignedWith("#product=Corvella\r\n", "")
                                      << "missing product entry (\"#product=\" and the title the program is looked "
                                         "up by)";
    QTest::newRow("expired") << resignedWith("#product=Corvella\r\n", "#product=Corvella\r\n#expires=1/1/2000\r\n")
                             << "expired: the \"#expires=\" date 1/1/2000 has passed";
    QTest::newRow("an expiry that is no date")
        << resignedWith("#product=Corvella\r\n", "#product=Corvella\r\n#expires=soon\r\n")
        << "the \"#expires=\" entry soon is no date (month/day/year)";
    QTest::newRow("a version with a letter")
        << resignedWith("#version=1.115", "#version=1.99b")
        << "%1/corvella.ini announces the version \"1.99b\", not numbers joined by points such as 1.115: the update "
           "check never counts it newer";
    // With its signature line, exactly one byte more than the update check reads.
    const QByteArray signatureLine = "#sig=" + QByteArray(88, 'A') + "\r\n";
    QTest::newRow("larger than the update check reads") << Change([signatureLine](Release& release) {
        const QByteArray text = contentOf(release.info);
        QByteArray unsigned_ = text.first(text.indexOf("#sig="));
        const qsizetype padding = 1024 * 1024 + 1 - unsigned_.size() - signatureLine.size();
        writeContent(release.info, unsigned_ + QByteArray(padding - 2, 'n') + "\r\n");
        runPython(pythonSign, {release.privateKey, release.info});
    }) << "%1/corvella.ini holds 1048577 bytes, more than the 1048576 the update check reads";
    QTest::newRow("wrong number of files") << Change([](Release& release) { release.files.removeLast(); })
                                           << "%1/corvella.ini names 2 update files (url, url0) but 1 file was given";
    QTest::newRow("a public key too short")
        << Change([](Release& release) { release.publicKey = "AAAAAAAAAAAAAAAAAAAAAA=="; })
        << "AAAAAAAAAAAAAAAAAAAAAA== is neither the Base64 of an Ed25519 public key nor a file whose first line "
           "holds it";
}

void TestCorvellaSign::verifyFailures()
{
    QFETCH(Change, change);
    QFETCH(QString, error);
    QTemporaryDir folder;
    Release release = signedRelease(folder.path());
    QCOMPARE(runTool(release.verifyArguments()).exitCode, 0);
    change(release);

    const ProcessRun run = runTool(release.verifyArguments());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), "corvella-sign: " + inFolders(error, folder.path()) + "\n");
    QCOMPARE(run.exitCode, 1);
}

void TestCorvellaSign::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // How standard error begins.
    QTest::addColumn<QByteArray>("error");

    const QByteArray usage = "usage: corvella-sign keygen PRIVATE_KEY_FILE\n";
    QTest::newRow("nothing") << QStringList{} << usage;
    QTest::newRow("unknown command") << QStringList{"seal", "key.pem", "corvella.ini"} << usage;
    QTest::newRow("keygen without a file") << QStringList{"keygen"} << usage;
    QTest::newRow("keygen with two files") << QStringList{"keygen", "a.pem", "b.pem"} << usage;
    QTest::newRow("sign without an info file") << (QStringList{"sign", "key.pem"} + forCorvella) << usage;
    QTest::newRow("verify without an info file") << QStringList{"verify", "key.txt"} << usage;
    QTest::newRow("sign without a product")
        << QStringList{"sign", "key.pem", "corvella.ini", "corvella"}
        << "corvella-sign: sign needs --product TITLE, the title the program is looked up by, such as \"" +
               QByteArray(corvella::build_config::ProductTitle) + "\"\n";
    QTest::newRow("--product without its title")
        << QStringList{"sign", "key.pem", "corvella.ini", "--product"} << usage;
    QTest::newRow("--product twice") << (QStringList{"sign", "key.pem", "corvella.ini"} + forCorvella + forCorvella)
                                     << usage;
    QTest::newRow("an unknown option") << (QStringList{"sign", "key.pem", "corvella.ini", "--force"} + forCorvella)
                                       << usage;
}

void TestCorvellaSign::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, error);
    QTemporaryDir folder;
    const ProcessRun run = runProcess(QStringLiteral(CORVELLA_SIGN), arguments, {}, folder.path());
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith(error), run.err.constData());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCorvellaSign::independentSignatureVerifies()
{
    QTemporaryDir folder;
    const Release release = unsignedRelease(folder.path());
    QVERIFY(writeContent(
        release.info, sampleInfo + "#product=Corvella\r\n#sha256_url=" + sha256Hex(release.files.at(0)) + "\r\n" +
                          "#size_url=15\r\n#sha256_url0=" + sha256Hex(release.files.at(1)) + "\r\n#size_url0=8\r\n"));
    const ProcessRun python = runPython(pythonSign, {"-", release.info});
    QCOMPARE(python.err, QByteArray());
    QCOMPARE(python.exitCode, 0);

    const ProcessRun run =
        runTool(QStringList{"verify", QString::fromLatin1(python.out.trimmed()), release.info} + release.files);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("corvella-sign: verified\n"));
    QCOMPARE(run.exitCode, 0);
}

void TestCorvellaSign::signatureVerifiesIndependently()
{
    QTemporaryDir folder;
    const Release release = signedRelease(folder.path());
    const ProcessRun python = runPython(pythonVerify, {release.publicKey, release.info});
    QCOMPARE(python.err, QByteArray());
    QCOMPARE(python.exitCode, 0);

    // The same check refuses a changed file, so its yes above means something.
    editInfo(release, "1.115", "1.116");
    QVERIFY(runPython(pythonVerify, {release.publicKey, release.info}).exitCode != 0);
}

QTEST_GUILESS_MAIN(TestCorvellaSign)
#include "TestCorvellaSign.moc"
