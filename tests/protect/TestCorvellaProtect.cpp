/*
 * Runs the corvella-protect tool as its own process and checks each of its commands: encrypt and
 * decrypt round trips, measured against DecryptString in this process, key printing, usage errors,
 * and generate refusing a broken role file. runTool starts the tool at the path the build gives,
 * with optional standard input, and returns its exit code and both outputs.
 */
#include "protect/KeyString.h"
#include "protect/StringProtection.h"
#include "support/RunProcess.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

ProcessRun runTool(const QStringList& arguments, const QByteArray& input = {})
{
    return runProcess(QStringLiteral(CORVELLA_PROTECT), arguments, input);
}

} // namespace

class TestCorvellaProtect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void printsKeyString();
    void usage_data();
    void usage();
    void generateRejectsBrokenRoleFile_data();
    void generateRejectsBrokenRoleFile();
};

void TestCorvellaProtect::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("text") << QByteArray("https://corvella.example/") << QByteArray("https://corvella.example/");
    // Only one trailing line feed is dropped before encrypting, so "abc\n\n" keeps one, "\n" alone
    // becomes empty and a CR before the line feed stays.
    QTest::newRow("trailing line feed dropped") << QByteArray("abc\n") << QByteArray("abc");
    QTest::newRow("only one line feed dropped") << QByteArray("abc\n\n") << QByteArray("abc\n");
    QTest::newRow("CR kept") << QByteArray("abc\r\n") << QByteArray("abc\r");
    QTest::newRow("binary") << QByteArray::fromHex("00ff0d0a001a80") << QByteArray::fromHex("00ff0d0a001a80");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("line feed only") << QByteArray("\n") << QByteArray();
}

void TestCorvellaProtect::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, plain);

    const auto encrypted = runTool({"encrypt"}, input);
    QVERIFY2(encrypted.exitCode == 0, encrypted.err);
    // The tool prints the protected text as one line ending in a single line feed.
    QVERIFY(encrypted.out.endsWith('\n'));
    const QByteArray protectedText = encrypted.out.chopped(1);
    QVERIFY(!protectedText.contains('\n'));
    // The in-process decrypt must read the tool's text, so both use the same key and cipher.
    QCOMPARE(QByteArray::fromStdString(corvella::DecryptString(protectedText.toStdString())), plain);

    // Decrypt takes its input with or without a line feed and writes the plain value without
    // adding one.
    for (const QByteArray& decryptInput : {protectedText, protectedText + '\n'}) {
        const auto decrypted = runTool({"decrypt"}, decryptInput);
        QVERIFY2(decrypted.exitCode == 0, decrypted.err);
        QCOMPARE(decrypted.out, plain);
    }
}

void TestCorvellaProtect::printsKeyString()
{
    const auto run = runTool({"key"});
    QCOMPARE(run.exitCode, 0);
    // Prints KeyString plus a line feed; the pattern requires exactly 255 characters of the base64
    // alphabet and no padding.
    QCOMPARE(run.out, QByteArray(corvella::KeyString.data(), corvella::KeyString.size()) + '\n');
    QVERIFY(QRegularExpression("^[A-Za-z0-9+/]{255}\n$").match(QString::fromLatin1(run.out)).hasMatch());
}

void TestCorvellaProtect::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList{"protect"};
    QTest::newRow("argument too many") << QStringList{"encrypt", "text"};
    QTest::newRow("generate without its files") << QStringList{"generate"};
    QTest::newRow("generate with one file") << QStringList{"generate", "roles.txt"};
}

void TestCorvellaProtect::usage()
{
    QFETCH(QStringList, arguments);
    const auto run = runTool(arguments);
    // Usage mistakes exit with 2, leave standard output empty and print the usage line on standard
    // error.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.startsWith("usage: corvella-protect"));
}

void TestCorvellaProtect::generateRejectsBrokenRoleFile_data()
{
    QTest::addColumn<QByteArray>("roles");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no tab") << QByteArray("Title\tA\nHomepage B\n") << QByteArray("roles.txt:2: no tab");
    QTest::newRow("not a name") << QByteArray("Home page\tB\n") << QByteArray("Not a role");
    // Array entries must follow one another from 0; Titles[2] after Titles[0] is refused.
    QTest::newRow("array entry missing") << QByteArray("Titles[0]\tA\nTitles[2]\tC\n")
                                         << QByteArray("\"Titles[2]\" does not follow entry 1");
    QTest::newRow("array not starting at 0") << QByteArray("Titles[1]\tA\n") << QByteArray("does not follow entry 0");
}

void TestCorvellaProtect::generateRejectsBrokenRoleFile()
{
    QFETCH(QByteArray, roles);
    QFETCH(QByteArray, message);
    QTemporaryDir folder;
    QFile roleFile(folder.filePath("roles.txt"));
    QVERIFY(roleFile.open(QIODevice::WriteOnly));
    roleFile.write(roles);
    roleFile.close();

    const auto run = runTool({"generate", roleFile.fileName(), folder.filePath("Strings.cpp")});
    // A broken role file exits with 1, unlike the 2 of a usage mistake, and Strings.cpp is never
    // created.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err);
    QVERIFY(!QFile::exists(folder.filePath("Strings.cpp")));
}

QTEST_GUILESS_MAIN(TestCorvellaProtect)
#include "TestCorvellaProtect.moc"
