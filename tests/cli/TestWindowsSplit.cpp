#include "support/FileContent.h"
#include "support/RunProcess.h"
#include "support/SeededGenerator.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Sources that meet every line rule: each of the line ends, empty lines, a lone CR, the end-of-file byte 26, bytes of
// every value, lines longer than any read buffer, and an unfinished last line.
QByteArray randomSource(QRandomGenerator& random)
{
    static const QByteArray ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\r\n", "\x1a"};
    QByteArray source;
    const int lines = random.bounded(1, 3000);
    for (int line = 0; line < lines; ++line) {
        const int length = random.bounded(100) == 0 ? random.bounded(70000, 300000) : random.bounded(0, 60);
        for (int at = 0; at < length; ++at)
            source += random.bounded(20) == 0 ? char(random.bounded(256)) : char(random.bounded('a', 'z' + 1));
        source += ends[random.bounded(int(std::size(ends)))];
    }
    if (random.bounded(2) == 0)
        source.chop(1);
    return source;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// The Windows corvella-split, run under Wine, against the Linux one.
class TestWindowsSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheSameLists();
    void takesNamesOutsideTheCodePage();
    void knowsASourceByAnyName_data();
    void knowsASourceByAnyName();
    void refusesToReplaceAReadOnlyList();
    void writesIntoTheFolderWindowsReads_data();
    void writesIntoTheFolderWindowsReads();
    void knowsAListNameInAnyCase();
    void tellsASourceHeldOpenInTheSystemsWords();
    void leavesTheConsoleAsItWas();
    void stopsAWaitingReadAtControlC();

private:
    const QString m_windowsProgram = qEnvironmentVariable("CORVELLA_SPLIT_WINDOWS");
};

void TestWindowsSplit::writesTheSameLists()
{
    QRandomGenerator random = seededGenerator();
    QTemporaryDir folder;
    QStringList sources;
    for (int index = 0; index < 8; ++index) {
        sources << QString("source%1.txt").arg(index);
        QVERIFY(writeContent(folder.filePath(sources.last()), randomSource(random)));
    }

    const QStringList counts{"1", "7", "1000", "$2a", "-3"};
    int lists = 0;
    qint64 bytes = 0;
    for (const QString& count : counts) {
        const QStringList arguments = QStringList{"-n", count} + sources;
        QVERIFY(QDir(folder.path()).mkdir("linux") && QDir(folder.path()).mkdir("windows"));
        const ProcessRun linux = runProcess(CORVELLA_SPLIT, QStringList{"-d", "linux"} + arguments, {}, folder.path());
        const ProcessRun windows =
            runProcess(m_windowsProgram, QStringList{"-d", "windows"} + arguments, {}, folder.path());
        QCOMPARE(windows.err, linux.err);
        QCOMPARE(windows.exitCode, linux.exitCode);
        QCOMPARE(windows.exitCode, 0);
        const QStringList names = namesIn(folder.filePath("linux"));
        QVERIFY(!names.isEmpty());
        QCOMPARE(namesIn(folder.filePath("windows")), names);
        for (const QString& name : names) {
            const QByteArray expected = contentOf(folder.filePath("linux/" + name));
            QVERIFY2(contentOf(folder.filePath("windows/" + name)) == expected, qPrintable(count + ": " + name));
            bytes += expected.size();
        }
        lists += names.size();
        QVERIFY(QDir(folder.filePath("linux")).removeRecursively() &&
                QDir(folder.filePath("windows")).removeRecursively());
    }
    const ProcessRun linuxCounts =
        runProcess(CORVELLA_SPLIT, QStringList{"--count-lines"} + sources, {}, folder.path());
    const ProcessRun windowsCounts =
        runProcess(m_windowsProgram, QStringList{"--count-lines"} + sources, {}, folder.path());
    QCOMPARE(QByteArray(windowsCounts.out).replace("\r\n", "\n"), linuxCounts.out);
    qInfo("%lld sources, %lld splits, %d list files, %lld bytes alike", qlonglong(sources.size()),
          qlonglong(counts.size()), lists, bytes);
}

void TestWindowsSplit::takesNamesOutsideTheCodePage()
{
    QTemporaryDir folder;
    const QString source = folder.filePath("Список адресов 名单.txt");
    const QString destination = folder.filePath("Назначение 目的地");
    QVERIFY(writeContent(source, "a@example.org\nb@example.org\nc@example.org\n"));
    QVERIFY(QDir().mkpath(destination));

    const ProcessRun split =
        runProcess(m_windowsProgram, {"-d", destination, "-p", "Привет-日本-😀-", "-n", "2", source});
    QCOMPARE(split.err, QByteArray());
    QCOMPARE(split.exitCode, 0);
    QCOMPARE(namesIn(destination), QStringList({"Привет-日本-😀-0000001.txt", "Привет-日本-😀-0000002.txt"}));
    QCOMPARE(contentOf(destination + "/Привет-日本-😀-0000002.txt"), QByteArray("c@example.org\r\n"));

    const ProcessRun count = runProcess(m_windowsProgram, {"--count-lines", source});
    QCOMPARE(count.out, (QString("3\t") + source + "\r\n").toUtf8());
}

// The list file a split would write is the source itself under another name. Wine shows a Unix hard link as a
// Windows one and a symbolic link as a reparse point, as a junction is.
void TestWindowsSplit::knowsASourceByAnyName_data()
{
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("hard link") << true;
    QTest::newRow("symbolic link") << false;
}

void TestWindowsSplit::knowsASourceByAnyName()
{
    QFETCH(bool, hardLink);
    QTemporaryDir folder;
    const QString list = folder.filePath("out/email1-0000001.txt");
    const QByteArray addresses("a@example.org\nb@example.org\n");
    QVERIFY(writeContent(list, addresses));
    const QString other = folder.filePath("other name.txt");
    QVERIFY(hardLink ? ::link(QFile::encodeName(list), QFile::encodeName(other)) == 0 : QFile::link(list, other));

    const ProcessRun split = runProcess(m_windowsProgram, {"-d", "out", "other name.txt"}, {}, folder.path());
    QCOMPARE(split.exitCode, 1);
    QVERIFY2(split.err.startsWith(
                 "corvella-split: The list file out\\email1-0000001.txt would replace the source file other name.txt."),
             split.err.constData());
    QCOMPARE(contentOf(list), addresses);
}

// Wine shows a file without write permission as one with the read-only attribute. The reason is the system's text for
// access denied, in Wine's words.
void TestWindowsSplit::refusesToReplaceAReadOnlyList()
{
    QTemporaryDir folder;
    const QString list = folder.filePath("out/email1-0000001.txt");
    QVERIFY(writeContent(list, "kept\r\n"));
    QVERIFY(QFile::setPermissions(list, QFileDevice::ReadOwner));
    QVERIFY(writeContent(folder.filePath("source.txt"), "a@example.org\n"));

    const ProcessRun split = runProcess(m_windowsProgram, {"-d", "out", "source.txt"}, {}, folder.path());
    QCOMPARE(split.exitCode, 1);
    QCOMPARE(split.err, QByteArray("corvella-split: Cannot create file out\\email1-0000001.txt: Access denied\r\n"));
    QCOMPARE(contentOf(list), QByteArray("kept\r\n"));
    QCOMPARE(namesIn(folder.filePath("out")), QStringList{"email1-0000001.txt"});
}

// Wine shows the Unix root as drive Z:, so a folder of the test is Z: and its Unix path with backslashes.
void TestWindowsSplit::writesIntoTheFolderWindowsReads_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("listFolder");
    QTest::newRow("drive alone: its current folder") << "Z:"
                                                     << "cwd";
    QTest::newRow("long path ending in a backslash") << "\\\\?\\%1\\out\\"
                                                     << "out";
    QTest::newRow("ending in a slash") << "%1/out/"
                                       << "out";
}

void TestWindowsSplit::writesIntoTheFolderWindowsReads()
{
    QFETCH(QString, destination);
    QFETCH(QString, listFolder);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("cwd") && QDir(folder.path()).mkdir("out"));
    QVERIFY(writeContent(folder.filePath("source.txt"), "a@example.org\nb@example.org\nc@example.org\n"));

    const QString windowsFolder = "Z:" + QString(folder.path()).replace('/', '\\');
    const ProcessRun split =
        runProcess(m_windowsProgram, {"-d", destination.replace("%1", windowsFolder), "-n", "2", "..\\source.txt"}, {},
                   folder.filePath("cwd"));
    QCOMPARE(split.err, QByteArray());
    QCOMPARE(split.exitCode, 0);
    QCOMPARE(namesIn(folder.filePath(listFolder)), QStringList({"email1-0000001.txt", "email1-0000002.txt"}));
    QCOMPARE(contentOf(folder.filePath(listFolder + "/email1-0000002.txt")), QByteArray("c@example.org\r\n"));
}

// A source under the name of a list file past the first, in other letters' case, is that list file to Windows: the
// split must refuse before it writes the lists in front of it.
void TestWindowsSplit::knowsAListNameInAnyCase()
{
    QTemporaryDir folder;
    const QString source = folder.filePath("out/EMAIL1-0000003.TXT");
    const QByteArray addresses("a@example.org\nb@example.org\nc@example.org\n");
    QVERIFY(writeContent(source, addresses));

    const ProcessRun split =
        runProcess(m_windowsProgram, {"-d", "out", "-n", "1", "out\\EMAIL1-0000003.TXT"}, {}, folder.path());
    QCOMPARE(split.exitCode, 1);
    QVERIFY2(split.err.startsWith("corvella-split: The list file out\\email1-0000003.txt would replace the source file "
                                  "out\\EMAIL1-0000003.TXT."),
             split.err.constData());
    QCOMPARE(namesIn(folder.filePath("out")), QStringList{"EMAIL1-0000003.TXT"});
    QCOMPARE(contentOf(source), addresses);
}

// Another program holds the source open without sharing it. The helper says what the system tells anyone else who
// opens it; the split must say the same, shown as the program shows the system's texts, without the closing stop.
void TestWindowsSplit::tellsASourceHeldOpenInTheSystemsWords()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    QVERIFY(writeContent(folder.filePath("source.txt"), "a@example.org\n"));
    QProcess holder;
    holder.setWorkingDirectory(folder.path());
    holder.start(qEnvironmentVariable("CORVELLA_WAITING_PROCESS"), {"source.txt"});
    QByteArray told;
    while (told.count('\n') < 2 && holder.waitForReadyRead(60000))
        told += holder.readAll();
    QByteArray reason = told.mid(told.indexOf('\n') + 1).trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    QVERIFY2(!reason.isEmpty() && reason != "the file is not held", told.constData());

    const ProcessRun split = runProcess(m_windowsProgram, {"-d", "out", "source.txt"}, {}, folder.path());
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(60000));
    QCOMPARE(split.err, "corvella-split: source.txt: " + reason + "\r\n");
    QCOMPARE(split.exitCode, 1);
    QCOMPARE(namesIn(folder.filePath("out")), QStringList());
}

// At a console the program shows the characters themselves whatever the console's code page (850 here, which has no
// Cyrillic), and leaves the code page and the console's modes to the next program as the user had them.
void TestWindowsSplit::leavesTheConsoleAsItWas()
{
    QTemporaryDir folder;
    QVERIFY(writeContent(folder.filePath("Список.txt"), "a@example.org\nb@example.org\nc@example.org\n"));
    const QString program = "Z:" + QString(CORVELLA_SPLIT_WINDOWS_FILE).replace('/', '\\');

    const ProcessRun run = runProcess(qEnvironmentVariable("CORVELLA_IN_CONSOLE"),
                                      {program, "--count-lines", "Список.txt", "нет.txt"}, {}, folder.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.value(0), "code page 850 850");
    const QStringList modes = lines.value(1).split(' ');
    QCOMPARE(modes.size(), 3);
    QCOMPARE(modes[2], modes[1]);
    QCOMPARE(lines.value(2), "exit 1");
    // The console shows a tab as blanks up to the next stop.
    QCOMPARE(lines.mid(3, 2), QStringList({"3       Список.txt", "corvella-split: нет.txt: File not found"}));
}

// Standard input is the console's keyboard, where no one types: only Ctrl+C can end the count. It comes once the
// first file's count shows, while the program waits for the keyboard.
void TestWindowsSplit::stopsAWaitingReadAtControlC()
{
    QTemporaryDir folder;
    QVERIFY(writeContent(folder.filePath("first.txt"), "a@example.org\n"));
    const QString program = "Z:" + QString(CORVELLA_SPLIT_WINDOWS_FILE).replace('/', '\\');
    const ProcessRun run = runProcess(
        qEnvironmentVariable("CORVELLA_IN_CONSOLE"),
        {"--interrupt-when-shown", "first.txt", program, "--count-lines", "first.txt", "-"}, {}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.value(2), "exit " + QString::number(0xC000013AU));
    QCOMPARE(lines.mid(3, 2), QStringList({"1       first.txt", "Counting cancelled."}));
}

QTEST_GUILESS_MAIN(TestWindowsSplit)
#include "TestWindowsSplit.moc"
