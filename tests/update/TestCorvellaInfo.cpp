/*
 * Runs the corvella-info tool as a separate process and checks its stdout, its stderr and its exit
 * code. Info files reach the tool in three ways: written to temporary folders and passed as the
 * source, served over HTTP by an nginx instance, or sent piece by piece by a scripted server. Most
 * cases come from a QTest data function, and the matching slot fetches its rows one at a time. The
 * tool answers in lines of a name, a tab and a value, led by "outcome", while refusals and
 * failures go to stderr. m_signer signs files and gives the key to check them with, and m_scratch
 * keeps a named pipe across rows.
 */
#include "config/BuildConfig.h"
#include "support/FileContent.h"
#include "support/LoopbackPort.h"
#include "support/NginxServer.h"
#include "support/RunProcess.h"
#include "support/ScriptedHttpServer.h"
#include "support/UpdateSigner.h"
#include "update/info/InfoFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestCorvellaInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void output_data();
    void output();
    void signedFiles_data();
    void signedFiles();
    void manyEntries();
    void refusals_data();
    void refusals();
    void localSizeLimit_data();
    void localSizeLimit();
    void fetched_data();
    void fetched();
    void trickledAnswerEndsAtTheDeadline();

private:
    // Signs the info files of signedFiles and localSizeLimit. Its public key, in Base64, is what
    // "--key" gets in those rows, so only files it signed pass as "valid".
    UpdateSigner m_signer;
    // Holds the named pipe used by refusals_data. It lives as long as the test object, so the pipe
    // is made once and found again on later runs.
    QTemporaryDir m_scratch;
};

// Without a key, as a build without one: no signature is checked.
static const QStringList noKey{"--key", ""};

// A file as a maker writes it: CRLF lines, a comment, a key in capitals, a message with a backslash and line breaks.
static const QByteArray sampleInfo = "Corvella update\r\n"
                                     "#VERSION=1.115\r\n"
                                     "#date=03/04/2025\r\n"
                                     "#method=1\r\n"
                                     "#url=http://example.invalid/a.exe\r\n"
                                     "#url0=http://example.invalid/b.dat\r\n"
                                     "#url3=http://example.invalid/c.dat\r\n"
                                     "#url4=\r\n"
                                     "#message={New:\r\n\tC:\\corvella\nDone}\r\n";

void TestCorvellaInfo::output_data()
{
    // Each row gives the file's bytes, the options put before its path, and stdout exactly as it
    // must be.
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");

    // Addresses follow the numbering of the update check. "url" and "url0" are both read, which
    // makes two, so the count goes on at "url3". The next key, "url4", is empty and so ends the
    // list, leaving three "file" lines. CR, LF, tab and backslash in the message come out as \r,
    // \n, \t and \\, which keeps the value on one line.
    QTest::newRow("full file, installed older") << sampleInfo << (noKey + QStringList{"--installed", "1.114"})
                                                << QByteArray("outcome\tdone\n"
                                                              "signature\tnot checked\n"
                                                              "version\t1.115\n"
                                                              "date\t03/04/2025\n"
                                                              "method\t1\n"
                                                              "newer\tyes\n"
                                                              "file\thttp://example.invalid/a.exe\n"
                                                              "file\thttp://example.invalid/b.dat\n"
                                                              "file\thttp://example.invalid/c.dat\n"
                                                              "message\tNew:\\r\\n\\tC:\\\\corvella\\nDone\n");
    QTest::newRow("installed same version by number")
        << sampleInfo << (noKey + QStringList{"--installed", "1.115.0.0"})
        << QByteArray("outcome\tdone\nsignature\tnot checked\nversion\t1.115\ndate\t03/04/2025\nmethod\t1\nnewer\tno\n"
                      "file\thttp://example.invalid/a.exe\nfile\thttp://example.invalid/b.dat\n"
                      "file\thttp://example.invalid/c.dat\nmessage\tNew:\\r\\n\\tC:\\\\corvella\\nDone\n");
    // Without "--installed" the tool compares with 0.0, and an empty version is still not newer.
    // "method" falls back to 0, and "message" is printed even when empty, while "file" lines are
    // simply left out.
    QTest::newRow("empty file: absent values, installed 0.0")
        << QByteArray() << noKey
        << QByteArray("outcome\tdone\nsignature\tnot checked\nversion\t\ndate\t\nmethod\t0\nnewer\tno\nmessage\t\n");
    // Only "url1" is given; with no "url" or "url0" the count starts at 1, so it is read.
    QTest::newRow("any version is newer than 0.0")
        << QByteArray("#version=0.1\n#method=2\n#url1=u\n") << noKey
        << QByteArray("outcome\tdone\nsignature\tnot checked\nversion\t0.1\ndate\t\nmethod\t2\nnewer\tyes\nfile\tu\n"
                      "message\t\n");
    // Nothing of a value may act on the terminal: control characters of C0, DEL and C1 are escaped, in UTF-8 or as
    // bytes of no character; the characters of UTF-8 and Latin-1 text stay as they are.
    QTest::newRow("control characters escaped")
        << QByteArray("#version=1.115\x7f\r\n#url=http://e.invalid/\xc2\x85"
                      "a\x9b"
                      "b\r\n"
                      "#message={\x1b[2Jred\x07\x01 \xc3\xa9\xc5\x9b\xe9 \xc2\x9b\xc2\xa0}")
        << noKey
        << QByteArray("outcome\tdone\nsignature\tnot checked\nversion\t1.115\\x7f\ndate\t\nmethod\t0\nnewer\tyes\n"
                      "file\thttp://e.invalid/\\u0085a\\x9bb\n"
                      "message\t\\x1b[2Jred\\x07\\x01 \xc3\xa9\xc5\x9b\xe9 \\u009b\xc2\xa0\n");
    // A format character turns text around or hides it: "exe.txt" reversed after U+202E would read as a text file.
    QTest::newRow("format characters escaped")
        << QByteArray("#url=http://e.invalid/\xe2\x80\xaetxt.exe\r\n#message={a\xe2\x81\xa6"
                      "b\xe2\x81\xa9"
                      "c\xe2\x80\x8b"
                      "d\xef\xbb\xbf"
                      "e\xc2\xad"
                      "f\xf3\xa0\x80\x81"
                      "g\xe2\x80\x93}")
        << noKey
        << QByteArray("outcome\tdone\nsignature\tnot checked\nversion\t\ndate\t\nmethod\t0\nnewer\tno\n"
                      "file\thttp://e.invalid/\\u202etxt.exe\n"
                      "message\ta\\u2066b\\u2069c\\u200bd\\ufeffe\\u00adf\\U000e0001g\xe2\x80\x93\n");
}

void TestCorvellaInfo::output()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    // "options << path" appends to the fetched copy, so the source is always the last argument.
    const ProcessRun run = runProcess(CORVELLA_INFO, options << path);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

// As many entries as a file the update check reads can hold: each is read and shown.
void TestCorvellaInfo::signedFiles_data()
{
    // "signature" is the value of the status line, "version" and "newer" are the other lines that
    // vary, and "error" is the whole of stderr, which is empty when the file is taken.
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("newer");
    QTest::addColumn<QByteArray>("error");

    // "--installed 1.114" is passed in every keyed row, so "newer" reads yes for 2.0 unless the
    // file is refused.
    const QStringList key{"--installed", "1.114", "--key", QString::fromLatin1(m_signer.publicKey().toBase64())};
    const QByteArray product = corvella::build_config::ProductTitle;
    // Names the build's own product title, which the tool expects when no "--product" is given.
    const QByteArray forCorvella = "#version=2.0\r\n#product=" + product + "\r\n";
    QTest::newRow("signed for this program") << m_signer.signedInfo(forCorvella) << key << QByteArray("valid")
                                             << QByteArray("2.0") << QByteArray("yes") << QByteArray();
    // "--product" replaces the build's title and is matched without regard to case.
    QTest::newRow("signed for the product asked for")
        << m_signer.signedInfo("#version=2.0\r\n#product=Fax Broadcaster\r\n")
        << (key + QStringList{"--product", "fax broadcaster"}) << QByteArray("valid") << QByteArray("2.0")
        << QByteArray("yes") << QByteArray();
    // A refused file still shows its signature status and its version, but "newer" reads "refused"
    // and the reason goes to stderr. There the C1 character in the product is escaped just as it
    // is on stdout.
    QTest::newRow("signed for another product")
        << m_signer.signedInfo("#version=2.0\r\n#product=Fax Broadcaster\xc2\x9b\r\n") << key << QByteArray("valid")
        << QByteArray("2.0") << QByteArray("refused")
        << "corvella-info: refused: the file is for the product \"Fax Broadcaster\\u009b\", not \"" + product + "\"\n";
    QTest::newRow("signed without a product")
        << m_signer.signedInfo("#version=2.0\r\n") << key << QByteArray("valid") << QByteArray("2.0")
        << QByteArray("refused") << QByteArray("corvella-info: refused: the file names no product (\"#product=\")\n");
    // An expiry date in the past refuses the file even though its signature is valid.
    QTest::newRow("expired") << m_signer.signedInfo(forCorvella + "#expires=01/01/2000\r\n") << key
                             << QByteArray("valid") << QByteArray("2.0") << QByteArray("refused")
                             << QByteArray("corvella-info: refused: the file's \"#expires=\" date 01/01/2000 has "
                                           "passed or is no date\n");
    // After 1.114 as texts, before it as numbers.
    QTest::newRow("signed, version with a letter")
        << m_signer.signedInfo("#version=1.99b\r\n#product=" + product + "\r\n") << key << QByteArray("valid")
        << QByteArray("1.99b") << QByteArray("no") << QByteArray();
    // A fresh signer has another key pair, so its signature fails against m_signer's key.
    QTest::newRow("signed with another key")
        << UpdateSigner().signedInfo(forCorvella) << key << QByteArray("invalid") << QByteArray("2.0")
        << QByteArray("refused")
        << QByteArray("corvella-info: refused: the file was changed after signing or signed with another key\n");
    // Without a signature line the status is "missing", not "invalid".
    QTest::newRow("unsigned") << forCorvella << key << QByteArray("missing") << QByteArray("2.0")
                              << QByteArray("refused")
                              << QByteArray("corvella-info: refused: the last line is no \"#sig=\" line\n");
    // Without a key, 1.99b passes as newer than 1.114, unlike the signed row with the same
    // version. Only when a key is checked must the announced version be numeric.
    QTest::newRow("no key") << QByteArray("#version=1.99b\r\n") << (noKey + QStringList{"--installed", "1.114"})
                            << QByteArray("not checked") << QByteArray("1.99b") << QByteArray("yes") << QByteArray();
    // The build's key, unless it was built without one.
    const bool buildKey = !QByteArray(corvella::build_config::UpdatePublicKey).isEmpty();
    // No "--key" is given at all, so the tool uses the key built into it. The expected lines
    // therefore depend on buildKey, and the unsigned file is refused only when that key is not
    // empty.
    QTest::newRow("the build's key") << forCorvella << QStringList{"--installed", "1.114"}
                                     << QByteArray(buildKey ? "missing" : "not checked") << QByteArray("2.0")
                                     << QByteArray(buildKey ? "refused" : "yes")
                                     << QByteArray(buildKey ? "corvella-info: refused: the last line is no \"#sig=\" "
                                                              "line\n"
                                                            : "");
}

// With a key, the file as the program with that key and product decides of it.
void TestCorvellaInfo::signedFiles()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, newer);
    QFETCH(QByteArray, error);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    const ProcessRun run = runProcess(CORVELLA_INFO, options << path);
    QCOMPARE(run.err, error);
    // None of these files holds a date, a method or a message, so those lines are fixed. The exit
    // code is 0 even for a refused file: the refusal shows on stderr and in "newer".
    QCOMPARE(run.out, "outcome\tdone\nsignature\t" + signature + "\nversion\t" + version +
                          "\ndate\t\nmethod\t0\nnewer\t" + newer + "\nmessage\t\n");
    QCOMPARE(run.exitCode, 0);
}

void TestCorvellaInfo::manyEntries()
{
    QByteArray info = "#version=1.115\n";
    QByteArray expected = "outcome\tdone\nsignature\tnot checked\nversion\t1.115\ndate\t\nmethod\t0\nnewer\tyes\n";
    // 40000 addresses numbered from url1 without a gap, so the whole list must be read and shown
    // in order.
    for (int file = 1; file <= 40000; ++file) {
        const QByteArray number = QByteArray::number(file);
        info += "#url" + number + "=h/" + number + "\n";
        expected += "file\th/" + number + "\n";
    }
    expected += "message\t\n";
    // Keeps the file within the 1048576 bytes the tool reads, so the row tests the count of
    // entries rather than the size. Each line takes at most 18 bytes, about 720000 bytes in all.
    QVERIFY(info.size() < 1024 * 1024);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    const ProcessRun run = runProcess(CORVELLA_INFO, noKey + QStringList{path});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void TestCorvellaInfo::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("error");

    // Usage errors exit 2 with the usage line alone on stderr; a source that cannot be read exits
    // 1.
    const QByteArray usage = "usage: corvella-info [--installed VERSION] [--key BASE64] [--product TITLE] SOURCE\n";
    QTest::newRow("no source") << QStringList{} << 2 << usage;
    QTest::newRow("--installed without value") << QStringList{"--installed"} << 2 << usage;
    QTest::newRow("two sources") << QStringList{"a", "b"} << 2 << usage;
    QTest::newRow("unknown option") << QStringList{"--cache", "a"} << 2 << usage;
    // Options may follow the source, but a value-taking option left at the end is a usage error.
    QTest::newRow("--key without value") << QStringList{"a", "--key"} << 2 << usage;
    QTest::newRow("--product without value") << QStringList{"a", "--product"} << 2 << usage;
    // The key has 24 characters instead of the 44 the message asks for, so the error names the key
    // rather than the source "a".
    QTest::newRow("a key that is none") << QStringList{"--key", "AAAAAAAAAAAAAAAAAAAAAA==", "a"} << 2
                                        << QByteArray("corvella-info: AAAAAAAAAAAAAAAAAAAAAA== is not the Base64 of an "
                                                      "Ed25519 public key (43 characters and \"=\")\n");
    // The reason after the path is the system's error text for a missing entry.
    QTest::newRow("missing file") << QStringList{"/nonexistent/corvella.info"} << 1
                                  << QByteArray("corvella-info: cannot read /nonexistent/corvella.info: No such file "
                                                "or directory\n");
    // Never read: a pipe would hold the tool until something writes to it, a device may never end.
    const QString pipe = m_scratch.filePath("pipe");
    // The pipe is made only if it is absent, so running the data function again does not fail on
    // mkfifo. Mode 0600 gives access to the user alone.
    QVERIFY(QFile::exists(pipe) || ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // A pipe, an endless device and a folder each get the same message, exit 1 and nothing on
    // stdout.
    for (const QString& special : {pipe, QStringLiteral("/dev/zero"), m_scratch.path()}) {
        QTest::newRow(qPrintable(special)) << QStringList{special} << 1
                                           << "corvella-info: cannot read " + special.toUtf8() +
                                                  ": it is a folder, pipe, device or socket, not a file\n";
    }
}

void TestCorvellaInfo::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, error);
    const ProcessRun run = runProcess(CORVELLA_INFO, arguments);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, exitCode);
}

// A local file is read as a fetched one: one byte more than the update check reads breaks it.
void TestCorvellaInfo::localSizeLimit_data()
{
    // Each row pairs a signed file's exact size with the start of stdout and the end of the error
    // line.
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("error");

    QTest::newRow("as much as the update check reads")
        << qsizetype(1024 * 1024) << QByteArray("outcome\tdone\n") << QByteArray();
    // 1048576 + 1 is one byte over the limit, and 1048576 * 11 / 10 is 1153433 in integer
    // arithmetic, well over it.
    for (const qsizetype size : {qsizetype(1024 * 1024 + 1), qsizetype(1024 * 1024 * 11 / 10)}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size)))
            << size << QByteArray("outcome\tbroken\n")
            << QByteArray(" holds more than the 1048576 bytes the update check reads\n");
    }
}

void TestCorvellaInfo::localSizeLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, error);
    const QByteArray head = "#version=2.0\r\n#product=" + QByteArray(corvella::build_config::ProductTitle) + "\r\n";
    // The dashes fill the file up to size. Head, size − head − 97 dashes and a CRLF make size − 95
    // bytes, so the check below holds only if signing adds 95.
    const QByteArray info = m_signer.signedInfo(head + QByteArray(size - head.size() - 97, '-') + "\r\n");
    QCOMPARE(info.size(), size);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    const ProcessRun run = runProcess(
        CORVELLA_INFO, {"--key", QString::fromLatin1(m_signer.publicKey().toBase64()), "--installed", "1.114", path});
    // Only the first line is compared, since a file taken in full prints more lines after "outcome
    // done".
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    // The error names the path the tool was given, followed by the reason.
    QCOMPARE(run.err, error.isEmpty() ? QByteArray() : "corvella-info: " + path.toUtf8() + error);
    QCOMPARE(run.exitCode, error.isEmpty() ? 0 : 1);
}

void TestCorvellaInfo::fetched_data()
{
    // "path" is the file's place on the server; it is empty for an address where nothing listens.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray fullOutput = "outcome\tdone\nsignature\tnot checked\nversion\t1.115\ndate\t03/04/2025\nmethod\t1\n"
                                  "newer\tyes\nfile\thttp://example.invalid/a.exe\nfile\thttp://example.invalid/b.dat\n"
                                  "file\thttp://example.invalid/c.dat\nmessage\tNew:\\r\\n\\tC:\\\\corvella\\nDone\n";
    // Served only to a request that asks for a fresh copy, as the tool's fetches do.
    QTest::newRow("fresh copy") << "fresh/corvella.info" << 0 << fullOutput;
    // A failed fetch prints only the outcome line and exits 1.
    QTest::newRow("missing") << "missing.info" << 1 << QByteArray("outcome\tstatus 404\n");
    // The outcome names the realm the server asks credentials for.
    QTest::newRow("behind a password") << "private/corvella.info" << 1
                                       << "outcome\tcredentials " + QByteArray(NginxServer::kRealm) + "\n";
    // Two MiB of "#" is more than the 1048576 bytes the tool reads, so the fetch ends as broken,
    // like an oversized local file.
    QTest::newRow("not an info file: too large") << "large.info" << 1 << QByteArray("outcome\tbroken\n");
    QTest::newRow("nothing listens") << "" << 1 << QByteArray("outcome\tno-answer\n");
}

void TestCorvellaInfo::fetched()
{
    QFETCH(QString, path);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);
    // Each row gets a fresh server with all three files put in place before it starts.
    NginxServer nginx;
    QVERIFY(nginx.putFile(QStringLiteral("fresh/corvella.info"), sampleInfo));
    QVERIFY(nginx.putFile(QStringLiteral("private/corvella.info"), sampleInfo));
    QVERIFY(nginx.putFile(QStringLiteral("large.info"), QByteArray(2 * 1024 * 1024, '#')));
    QString why;
    QVERIFY2(nginx.start(why), qPrintable(why));
    // An empty path means an address on a loopback port nobody has bound, so the connection finds
    // nothing.
    const QString address = path.isEmpty()
                                 ? QStringLiteral("http://127.0.0.1:%1/corvella.info").arg(unusedLoopbackPort())
                                 : nginx.url(path);

    const ProcessRun run = runProcess(CORVELLA_INFO, noKey + QStringList{"--installed", "1.114", address});
    // Stderr is not compared here; stdout and the exit code decide.
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, exitCode);
}

// A server that sends a byte a second is never silent for long: only the deadline of the whole answer ends the fetch.
// The answer takes longer than the deadline, so that without one it would come whole and be shown.
void TestCorvellaInfo::trickledAnswerEndsAtTheDeadline()
{
    const int bytes = 150;
    // The header promises 150 bytes, so the tool keeps waiting for the rest of the body instead of
    // treating a short answer as whole.
    QList<QByteArray> pieces{"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes) + "\r\n\r\n"};
    for (int piece = 0; piece < bytes; ++piece)
        pieces.append("#");
    ScriptedHttpServer trickling(pieces, false, 1000);
    QProcess process;
    process.start(CORVELLA_INFO, noKey + QStringList{trickling.url(QStringLiteral("corvella.info"))});

    // The wait is long enough for the tool's deadline to pass. QTRY keeps the event loop running
    // while it polls, so the process's output is collected.
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 180000);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("outcome\tbroken\n"));
    // The message carries the deadline's count, so the expected text follows kInfoFileDeadline if
    // that value changes.
    QCOMPARE(process.readAllStandardError(), "corvella-info: The answer took longer than " +
                                                 QByteArray::number(qlonglong(corvella::kInfoFileDeadline.count())) +
                                                 " seconds\n");
    QCOMPARE(process.exitCode(), 1);
}

// Runs the slots with a QCoreApplication and no GUI. The moc output is included because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestCorvellaInfo)
#include "TestCorvellaInfo.moc"
