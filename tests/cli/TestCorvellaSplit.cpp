#include "support/RunProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

ProcessRun runSplit(const QStringList& arguments, const QString& folder)
{
    return runProcess(CORVELLA_SPLIT, arguments, {}, folder);
}

void writeLines(const QString& path, int lines, int width)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 0; line < lines; ++line)
        file.write(QByteArray::number(line).rightJustified(width, 'a') + "\n");
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestCorvellaSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void splits_data();
    void splits();
    void countsLines();
    void errors_data();
    void errors();
    void usage_data();
    void usage();
    void writeFailureLeavesNoPartialList();
    void countsThatCannotBeWrittenFail();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestCorvellaSplit::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_folder->path()).mkdir("out"));
    writeLines(m_folder->filePath("a.txt"), 10001, 20);
    writeLines(m_folder->filePath("b.txt"), 5, 20);
}

void TestCorvellaSplit::splits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lists");
    QTest::newRow("defaults") << QStringList{"--dest", "out", "a.txt"}
                              << QStringList{"email1-0000001.txt", "email1-0000002.txt"};
    QTest::newRow("short forms, files in order")
        << QStringList{"-d", "out", "-p", "x-", "-n", "$1000", "b.txt", "a.txt"}
        << QStringList{"x-0000001.txt", "x-0000002.txt", "x-0000003.txt", "x-0000004.txt"};
    QTest::newRow("long forms with =") << QStringList{"--dest=out", "--prefix=", "--count=3", "b.txt"}
                                       << QStringList{"0000001.txt", "0000002.txt"};
    QTest::newRow("file named like an option")
        << QStringList{"-d", "out", "--", "b.txt"} << QStringList{"email1-0000001.txt"};
}

void TestCorvellaSplit::splits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lists);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(namesIn(m_folder->filePath("out")), lists);
}

void TestCorvellaSplit::countsLines()
{
    const ProcessRun run = runSplit({"--count-lines", "a.txt", "./b.txt", "a.txt"}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("10001\ta.txt\n5\t./b.txt\n10001\ta.txt\n"));
}

void TestCorvellaSplit::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const QByteArray chooseDestination("Please choose a available destination directory!\n");
    QTest::newRow("no such destination") << QStringList{"-d", "nowhere", "a.txt"} << chooseDestination;
    QTest::newRow("empty destination") << QStringList{"--dest=", "a.txt"} << chooseDestination;
    QTest::newRow("destination is a file") << QStringList{"-d", "b.txt", "a.txt"} << chooseDestination;
    QTest::newRow("bad count") << QStringList{"-d", "out", "-n", "10 ", "a.txt"}
                               << QByteArray("'10 ' is not a valid integer value\n");
    QTest::newRow("missing source") << QStringList{"-d", "out", "b.txt", "missing.txt"}
                                    << QByteArray("File not found\n");
    QTest::newRow("count of a missing file")
        << QStringList{"--count-lines", "missing.txt"} << QByteArray("File not found\n");
}

void TestCorvellaSplit::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, message);
}

void TestCorvellaSplit::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("no destination") << QStringList{"a.txt"} << 2;
    QTest::newRow("no file") << QStringList{"-d", "out"} << 2;
    QTest::newRow("unknown option") << QStringList{"-d", "out", "--lines", "5", "a.txt"} << 2;
    QTest::newRow("value missing") << QStringList{"a.txt", "-d"} << 2;
    QTest::newRow("count-lines with split options") << QStringList{"--count-lines", "-n", "5", "a.txt"} << 2;
}

void TestCorvellaSplit::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY((exitCode == 0 ? run.out : run.err).contains("Usage: corvella-split --dest DIR"));
    QCOMPARE(namesIn(m_folder->filePath("out")), QStringList{});
}

// With a file-size limit of 20 blocks (10 or 20 KiB, as the shell counts them) the short lines of b.txt fit their list
// files and the long ones of c.txt do not: the write fails, and no list file is left half-written, under any name.
void TestCorvellaSplit::writeFailureLeavesNoPartialList()
{
    writeLines(m_folder->filePath("c.txt"), 300, 400);
    const ProcessRun run = runProcess(
        "/bin/sh", {"-c", QString("ulimit -f 20 && exec '%1' -d out -n 100 b.txt c.txt").arg(CORVELLA_SPLIT)}, {},
        m_folder->path());
    QCOMPARE(run.err, QByteArray("Stream write error\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(namesIn(m_folder->filePath("out")), QStringList{"email1-0000001.txt"});
    QFile list(m_folder->filePath("out/email1-0000001.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll().count("\r\n"), 5);
}

void TestCorvellaSplit::countsThatCannotBeWrittenFail()
{
    const ProcessRun run =
        runProcess("/bin/sh", {"-c", QString("exec '%1' --count-lines b.txt >/dev/full").arg(CORVELLA_SPLIT)}, {},
                   m_folder->path());
    QCOMPARE(run.err, QByteArray("Stream write error\n"));
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(TestCorvellaSplit)
#include "TestCorvellaSplit.moc"
