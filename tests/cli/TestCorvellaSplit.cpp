/*
 * Runs the corvella-split program as a child process and checks its exit code, its standard error
 * and output, and the files it leaves in an "out" folder. Before each test, init makes a fresh
 * temporary folder holding a.txt (10001 lines) and b.txt (5 lines). When CORVELLA_SPLIT_WINDOWS is
 * set, the same rows run the Windows build through that script instead. CR LF in its output is
 * turned back into LF, and rows that cannot work there are skipped. The signal tests feed a named
 * pipe with writeAll and look in /proc, through writesIn, to be sure the program is in the middle
 * of writing a list when the signal arrives.
 */
#include "platform/system/HiddenWorkFiles.h"
#include "support/FileContent.h"
#include "support/RunProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same table tests the Windows program, run under Wine by a script whose path this variable gives.
constexpr char kWindowsProgramVariable[] = "CORVELLA_SPLIT_WINDOWS";

// Reads the environment on each call, so every helper and test branches the same way for the whole
// run.
bool testsWindowsProgram()
{
    return qEnvironmentVariableIsSet(kWindowsProgramVariable);
}

QString splitProgram()
{
    // Without the variable, the path comes from the CORVELLA_SPLIT macro given at build time.
    return testsWindowsProgram() ? qEnvironmentVariable(kWindowsProgramVariable) : QString(CORVELLA_SPLIT);
}

// Windows programs end the lines they print with CR LF.
QByteArray withLinuxLineEnds(QByteArray text)
{
    // Output of the Linux program passes unchanged, so a stray CR LF from it still fails the
    // comparisons.
    return testsWindowsProgram() ? text.replace("\r\n", "\n") : text;
}

ProcessRun runSplit(const QStringList& arguments, const QString& folder)
{
    // The folder is the working directory, so relative arguments such as "out" and "a.txt" resolve
    // inside the test's temporary folder.
    const ProcessRun run = runProcess(splitProgram(), arguments, {}, folder);
    // Only the two output streams are normalised; the exit code passes through as is.
    return {run.exitCode, withLinuxLineEnds(run.out), withLinuxLineEnds(run.err)};
}

// A Windows process that runs until its input is closed, and the name its hidden work files would have.
struct WaitingWindowsProcess
{
    // The helper prints the hidden work file name as its first line. If it fails to start or
    // prints nothing within 60 s, workFileName stays empty, and the caller's five-field check then
    // fails.
    WaitingWindowsProcess()
    {
        process.start(qEnvironmentVariable("CORVELLA_WAITING_PROCESS"), {});
        if (process.waitForStarted() && process.waitForReadyRead(60000))
            workFileName = process.readLine().trimmed();
    }
    // Closing its input is what lets the helper end, so it keeps running for as long as this
    // object lives.
    ~WaitingWindowsProcess()
    {
        process.closeWriteChannel();
        process.waitForFinished(60000);
    }
    QProcess process;
    QString workFileName;
};

void writeLines(const QString& path, int lines, int width)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 0; line < lines; ++line)
        file.write(QByteArray::number(line).rightJustified(width, 'a') + "\n");
}

QStringList namesIn(const QString& folder)
{
    // Includes dot-files so hidden work files are counted, but not folders. A folder standing
    // under a list's name is therefore not listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Whether the process has a file open in the folder: a list file it writes, hidden or still without a name.
bool writesIn(qint64 process, const QString& folder)
{
    const QString descriptors = QString("/proc/%1/fd").arg(process);
    // The canonical path matches the resolved targets the kernel shows. The trailing '/' keeps a
    // sibling such as "out2" from matching.
    const QString inFolder = QDir(folder).canonicalPath() + '/';
    // QDir::System keeps the links whose targets are not plain files, such as pipes, or that do
    // not resolve; those simply never match.
    for (const QString& descriptor :
         QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(descriptors + '/' + descriptor).startsWith(inFolder))
            return true;
    return false;
}

// Writes all of `data` to a pipe, waiting for its reader to take it.
bool writeAll(int descriptor, const QByteArray& data)
{
    // The descriptor is blocking, so each write waits until the reader has drained room in the
    // pipe.
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(descriptor, data.constData() + done, data.size() - done);
        // An interrupted write is retried; any other error ends with false.
        if (written < 0 && errno != EINTR)
            return false;
        // A write interrupted by EINTR returns -1, and the max adds 0 for it, so the loop tries
        // the same bytes again.
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

} // namespace

// Each slot with a _data twin runs once per row. init runs before each of those runs, so no test
// sees files from another.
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
    void listFileThatCannotBeCreatedSaysWhy();
    void countsThatCannotBeWrittenFail();
    void signalCancels_data();
    void signalCancels();
    void removesAbandonedHiddenFiles_data();
    void removesAbandonedHiddenFiles();
    void readsPipes_data();
    void readsPipes();

private:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestCorvellaSplit::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_folder->path()).mkdir("out"));
    // 10001 lines is enough for the default count to give two lists in the "defaults" row.
    writeLines(m_folder->filePath("a.txt"), 10001, 20);
    writeLines(m_folder->filePath("b.txt"), 5, 20);
}

void TestCorvellaSplit::splits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lists");
    QTest::newRow("defaults") << QStringList{"--dest", "out", "a.txt"}
                              << QStringList{"email1-0000001.txt", "email1-0000002.txt"};
    // List numbering continues across sources in the order given: b.txt takes the first list and
    // a.txt the rest.
    QTest::newRow("short forms, files in order")
        << QStringList{"-d", "out", "-p", "x-", "-n", "$1000", "b.txt", "a.txt"}
        << QStringList{"x-0000001.txt", "x-0000002.txt", "x-0000003.txt", "x-0000004.txt"};
    // An empty prefix is allowed: the names are just the serial. With a count of 3 on b.txt's 5
    // lines, the lists hold 3 and 2 lines.
    QTest::newRow("long forms with =") << QStringList{"--dest=out", "--prefix=", "--count=3", "b.txt"}
                                       << QStringList{"0000001.txt", "0000002.txt"};
    // "--" ends the options, so every argument after it is a file.
    QTest::newRow("file named like an option")
        << QStringList{"-d", "out", "--", "b.txt"} << QStringList{"email1-0000001.txt"};
}

void TestCorvellaSplit::splits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lists);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    // Standard error is compared first so that a failing row shows the program's message.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(namesIn(m_folder->filePath("out")), lists);
}

void TestCorvellaSplit::countsLines()
{
    // A file given twice is counted twice, and each name is printed as given ("./b.txt" stays as
    // it is), after a tab.
    const ProcessRun run = runSplit({"--count-lines", "a.txt", "./b.txt", "a.txt"}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("10001\ta.txt\n5\t./b.txt\n10001\ta.txt\n"));
}

// Every message names the program, and what it concerns.
void TestCorvellaSplit::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const QByteArray chooseDestination("Please choose a available destination directory!\n");
    QTest::newRow("no such destination") << QStringList{"-d", "nowhere", "a.txt"}
                                         << "corvella-split: nowhere: " + chooseDestination;
    QTest::newRow("empty destination") << QStringList{"--dest=", "a.txt"} << "corvella-split: " + chooseDestination;
    QTest::newRow("destination is a file")
        << QStringList{"-d", "b.txt", "a.txt"} << "corvella-split: b.txt: " + chooseDestination;
    // The trailing blank makes the value invalid; it is not trimmed.
    QTest::newRow("bad count") << QStringList{"-d", "out", "-n", "10 ", "a.txt"}
                               << QByteArray("corvella-split: '10 ' is not a valid integer value\n");
    QTest::newRow("count of 0") << QStringList{"-d", "out", "-n", "0", "a.txt"}
                                << QByteArray("corvella-split: --count 0: Division by zero\n");
    QTest::newRow("missing source") << QStringList{"-d", "out", "b.txt", "missing.txt"}
                                    << QByteArray("corvella-split: missing.txt: File not found\n");
    QTest::newRow("count of a missing file")
        << QStringList{"--count-lines", "missing.txt"} << QByteArray("corvella-split: missing.txt: File not found\n");
    QTest::newRow("folder as source") << QStringList{"-d", "out", "b.txt", "out"}
                                      << QByteArray("corvella-split: out is not a regular file.\n");
    QTest::newRow("count of a folder") << QStringList{"--count-lines", "out"}
                                       << QByteArray("corvella-split: out is not a regular file.\n");
}

void TestCorvellaSplit::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    QCOMPARE(run.err, message);
    // Exit code 1 marks failures met while working, unlike the 2 that usage() expects for bad
    // arguments.
    QCOMPARE(run.exitCode, 1);
}

// A usage error is told in one line and a hint, help and version go to standard output.
void TestCorvellaSplit::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    // Help rows are checked by this prefix only, so the rest of the text may change freely.
    const QByteArray help("Usage: corvella-split --dest DIR");
    const QByteArray hint("\nTry 'corvella-split --help'.\n");
    QTest::newRow("help") << QStringList{"--help"} << 0 << help;
    QTest::newRow("short help") << QStringList{"-d", "out", "-h", "a.txt"} << 0 << help;
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("corvella-split " CORVELLA_VERSION "\n");
    QTest::newRow("nothing") << QStringList{} << 2 << "corvella-split: --dest is missing" + hint;
    QTest::newRow("no destination") << QStringList{"a.txt"} << 2 << "corvella-split: --dest is missing" + hint;
    QTest::newRow("no file") << QStringList{"-d", "out"} << 2 << "corvella-split: no FILE given" + hint;
    QTest::newRow("unknown option") << QStringList{"-d", "out", "--lines", "5", "a.txt"} << 2
                                    << "corvella-split: unknown option --lines" + hint;
    QTest::newRow("value missing") << QStringList{"a.txt", "-d"} << 2
                                   << "corvella-split: option -d needs a value" + hint;
    QTest::newRow("count-lines with split options") << QStringList{"--count-lines", "-n", "5", "a.txt"} << 2
                                                    << "corvella-split: --count-lines takes no other options" + hint;
    // "-" twice is refused, while the same named file twice is allowed, as countsLines shows.
    QTest::newRow("standard input twice") << QStringList{"-d", "out", "-", "b.txt", "-"} << 2
                                          << "corvella-split: standard input (-) given more than once" + hint;
    const QByteArray holdsAPath(
        "\" holds a path; a prefix is the start of a file name and cannot hold /, \\, : or NUL.");
    QTest::newRow("prefix into the parent folder") << QStringList{"-d", "out", "-p", "../x-", "a.txt"} << 2
                                                   << "corvella-split: The filename prefix \"../x-" + holdsAPath + hint;
    QTest::newRow("prefix into a folder below") << QStringList{"--dest=out", "--prefix=out/x-", "a.txt"} << 2
                                                << "corvella-split: The filename prefix \"out/x-" + holdsAPath + hint;
    QTest::newRow("prefix with a backslash") << QStringList{"-d", "out", "--prefix", "a\\b", "a.txt"} << 2
                                             << "corvella-split: The filename prefix \"a\\b" + holdsAPath + hint;
    QTest::newRow("prefix with a colon") << QStringList{"-d", "out", "-p", "c:x", "a.txt"} << 2
                                         << "corvella-split: The filename prefix \"c:x" + holdsAPath + hint;
}

void TestCorvellaSplit::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    const ProcessRun run = runSplit(arguments, m_folder->path());
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // On success only the start of standard output is checked; on failure standard error must
        // match exactly and standard output must be empty.
        QVERIFY2(run.out.startsWith(output), run.out.constData());
        QCOMPARE(run.err, QByteArray());
    } else {
        QCOMPARE(run.err, output);
        QCOMPARE(run.out, QByteArray());
    }
    // No row may create anything: out stays empty and the test folder holds only the two sources.
    QCOMPARE(namesIn(m_folder->filePath("out")), QStringList{});
    QCOMPARE(namesIn(m_folder->path()), (QStringList{"a.txt", "b.txt"}));
}

// With a file-size limit of 20 blocks (10 or 20 KiB, as the shell counts them) the short lines of b.txt fit their list
// files and the long ones of c.txt do not: the write fails, and no list file is left half-written, under any name.
void TestCorvellaSplit::writeFailureLeavesNoPartialList()
{
    if (testsWindowsProgram())
        QSKIP("Windows has no file-size limit that makes a write fail");
    // Each list of 100 lines from c.txt is about 40 KB, well over either reading of the limit.
    // b.txt's 5 short lines stay under it.
    writeLines(m_folder->filePath("c.txt"), 300, 400);
    // exec makes the limited shell become corvella-split, so the limit binds it and the exit code
    // is its own.
    const ProcessRun run = runProcess(
        "/bin/sh", {"-c", QString("ulimit -f 20 && exec '%1' -d out -n 100 b.txt c.txt").arg(splitProgram())}, {},
        m_folder->path());
    // The first list (b.txt) is written; the second, the first from c.txt, fails.
    QCOMPARE(run.err, QByteArray("corvella-split: out/email1-0000002.txt: Stream write error: File too large\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(namesIn(m_folder->filePath("out")), QStringList{"email1-0000001.txt"});
    QFile list(m_folder->filePath("out/email1-0000001.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // Lists are written with CR LF whatever the source's line ends, so 5 lines give 5 pairs.
    QCOMPARE(list.readAll().count("\r\n"), 5);
}

// A folder stands where the second list file goes: the first stays, and the message ends in the system's reason.
void TestCorvellaSplit::listFileThatCannotBeCreatedSaysWhy()
{
    QVERIFY(QDir(m_folder->path()).mkpath("out/email1-0000002.txt"));
    const ProcessRun run = runSplit({"-d", "out", "-n", "3", "b.txt"}, m_folder->path());
    QCOMPARE(run.err, testsWindowsProgram()
                          ? QByteArray("corvella-split: Cannot create file out\\email1-0000002.txt: Access denied\n")
                          : QByteArray("corvella-split: Cannot create file out/email1-0000002.txt: Is a directory\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(namesIn(m_folder->filePath("out")), QStringList{"email1-0000001.txt"});
}

void TestCorvellaSplit::countsThatCannotBeWrittenFail()
{
    // /dev/full fails every write, so the count itself works and only the printing of it can fail.
    const ProcessRun run =
        runProcess("/bin/sh", {"-c", QString("exec '%1' --count-lines b.txt >/dev/full").arg(splitProgram())}, {},
                   m_folder->path());
    // runProcess does not normalise line ends, so this is done here.
    QCOMPARE(withLinuxLineEnds(run.err), QByteArray("corvella-split: standard output: Stream write error\n"));
    QCOMPARE(run.exitCode, 1);
}

// The source is a named pipe that the test feeds and then leaves open, so the signal finds corvella-split either still
// working through what it was given or waiting in a read for more: both must end the work as Cancel does.
void TestCorvellaSplit::signalCancels_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    const QStringList split{"-d", "out", "-n", "2", "pipe"};
    // Each exit code is 128 plus the signal number: 2 gives 130, 15 gives 143 and 1 gives 129.
    QTest::newRow("SIGINT") << split << SIGINT << 130 << QByteArray("Split cancelled.\n");
    QTest::newRow("SIGTERM") << split << SIGTERM << 143 << QByteArray("Split cancelled.\n");
    QTest::newRow("SIGHUP") << split << SIGHUP << 129 << QByteArray("Split cancelled.\n");
    QTest::newRow("SIGINT while counting")
        << QStringList{"--count-lines", "pipe"} << SIGINT << 130 << QByteArray("Counting cancelled.\n");
}

void TestCorvellaSplit::signalCancels()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    if (testsWindowsProgram())
        QSKIP("Under Wine a program without a console gets no console control events");
    const QString pipe = m_folder->filePath("pipe");
    const QString out = m_folder->filePath("out");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    QProcess split;
    split.setWorkingDirectory(m_folder->path());
    split.start(splitProgram(), arguments);
    QVERIFY(split.waitForStarted());
    // Opening without blocking fails until the reader has opened its end.
    int writer = -1;
    // A non-blocking open of a FIFO's write end fails with ENXIO until a reader has opened it;
    // QTRY_VERIFY retries until corvella-split has opened it.
    QTRY_VERIFY((writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0);
    // Clears O_NONBLOCK so that writeAll blocks. O_CLOEXEC is a descriptor flag, so F_SETFL leaves
    // it set.
    QCOMPARE(::fcntl(writer, F_SETFL, 0), 0);
    // One list, then a line long enough that the next list is being written.
    const bool fed = writeAll(writer, "a\nb\n" + QByteArray(3 * 1024 * 1024, 'x'));
    if (!arguments.contains("--count-lines"))
        QTRY_VERIFY(writesIn(split.processId(), out));
    QCOMPARE(::kill(static_cast<pid_t>(split.processId()), signal), 0);
    // The write end is still open, so the program sees no end of input and only the signal can end
    // it.
    const bool finished = split.waitForFinished(60000);
    ::close(writer);
    QVERIFY(fed);
    QVERIFY(finished);
    // A normal exit means the program caught the signal and chose its exit code, rather than being
    // killed by it.
    QCOMPARE(split.exitStatus(), QProcess::NormalExit);
    QCOMPARE(split.readAllStandardError(), message);
    QCOMPARE(split.exitCode(), exitCode);
    QCOMPARE(split.readAllStandardOutput(), QByteArray());
    // The second list, half-written when the signal came, must be gone under any name, hidden ones
    // included.
    QCOMPARE(namesIn(out), arguments.contains("--count-lines") ? QStringList{} : QStringList{"email1-0000001.txt"});
}

// Hidden files of our own pattern are removed only when abandoned. In a name "%S" stands for the system of the split's
// processes, "%X" for another, "%R" for a process that runs (the test's own, or for the Windows program a Windows
// process) and "%E" for one that has ended. Windows gives a freed process id to the next process at once, so an id
// no system reaches stands for the ended one there.
void TestCorvellaSplit::removesAbandonedHiddenFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minutesUntouched");
    QTest::addColumn<bool>("removed");
    QTest::newRow("process ended") << QString(".corvella-%S-%E-0.tmp") << 60 << true;
    // Age matters as well: an ended owner's file touched just now is kept.
    QTest::newRow("process ended, file just written") << QString(".corvella-%S-%E-0.tmp") << 0 << false;
    QTest::newRow("process runs") << QString(".corvella-%S-%R-0.tmp") << 3000 << false;
    // A file from another system is kept after an hour and removed only after two days.
    QTest::newRow("other system, an hour") << QString(".corvella-%X-%R-0.tmp") << 60 << false;
    QTest::newRow("other system, two days") << QString(".corvella-%X-%R-0.tmp") << 3000 << true;
    QTest::newRow("other ending") << QString(".corvella-%S-%E-0.tmp.keep") << 60 << false;
    QTest::newRow("part missing") << QString(".corvella-%S-%E.tmp") << 60 << false;
    QTest::newRow("not a number") << QString(".corvella-%S-%E-#.tmp") << 60 << false;
    QTest::newRow("upper case") << QString(".corvella-%S-%E-A.tmp") << 60 << false;
    QTest::newRow("not hidden") << QString("corvella-%S-%E-0.tmp") << 60 << false;
}

void TestCorvellaSplit::removesAbandonedHiddenFiles()
{
    QFETCH(QString, name);
    QFETCH(int, minutesUntouched);
    QFETCH(bool, removed);
    // This id is used only for the Windows program; the Linux branch replaces it with the id of a
    // process that has really ended. The process field is in base 36, and "-1" fills the start
    // field, so %E takes the two fields that %R takes.
    QString endedProcess = QString::number(4294967292ULL, 36) + "-1";
    // The test's own next name, so %R names a process that is running: this one.
    QString running = QString::fromStdString(corvella::platform::nextHiddenWorkFileName());
    std::optional<WaitingWindowsProcess> windowsProcess;
    if (testsWindowsProgram()) {
        running = windowsProcess.emplace().workFileName;
    } else {
        QProcess ended;
        // /bin/true ends at once; its id can stand for an ended process once waitForFinished
        // returns.
        ended.start("/bin/true");
        QVERIFY(ended.waitForStarted());
        endedProcess = QString::number(ended.processId(), 36) + "-1";
        QVERIFY(ended.waitForFinished());
    }
    // ".corvella-<system>-<process>-<start>-<serial>.tmp"
    const QStringList writer = running.split('-');
    // Split on '-': [0] ".corvella", [1] system, [2] process, [3] start, [4] serial with ".tmp".
    QCOMPARE(writer.size(), 5);
    name.replace("%S", writer[1])
        .replace("%X", writer[1] == "zz" ? "yy" : "zz")
        .replace("%R", writer[2] + '-' + writer[3])
        .replace("%E", endedProcess);
    QFile stale(m_folder->filePath("out/" + name));
    // The file is empty, and its untouched time is the row's minutes times 60.
    QVERIFY(writeContent(stale.fileName(), {}) && setUntouchedFor(stale.fileName(), 60 * minutesUntouched));

    // An ordinary split into out is what sweeps the folder; the split must still succeed either
    // way.
    const ProcessRun run = runSplit({"-d", "out", "b.txt"}, m_folder->path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(stale.exists(), !removed);
    QVERIFY(QFile::exists(m_folder->filePath("out/email1-0000001.txt")));
}

// Commands for the shell, with corvella-split as $0.
void TestCorvellaSplit::readsPipes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("lists");
    // b.txt gives lists 1 and 2, standard input's 3 lines give list 3, and b.txt again gives 4 and
    // 5.
    QTest::newRow("split standard input")
        << QString(R"(printf 'a\nb\nc' | "$0" -d out -n 3 b.txt - b.txt)") << QByteArray()
        << QStringList{"email1-0000001.txt", "email1-0000002.txt", "email1-0000003.txt", "email1-0000004.txt",
                       "email1-0000005.txt"};
    // Standard input is counted under the name "-".
    QTest::newRow("count standard input") << QString(R"(printf 'a\nb\nc' | "$0" --count-lines b.txt -)")
                                          << QByteArray("5\tb.txt\n3\t-\n") << QStringList{};
    // A Linux FIFO is no Windows pipe; Wine reads it as an empty file.
    if (!testsWindowsProgram())
        QTest::newRow("count a named pipe")
            << QString(R"(mkfifo p && { printf 'a\nb\nc\n' >p & } && "$0" --count-lines p)") << QByteArray("3\tp\n")
            << QStringList{};
}

void TestCorvellaSplit::readsPipes()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, lists);
    // The argument after the command becomes $0, so the command calls "$0".
    const ProcessRun run = runProcess("/bin/sh", {"-c", command, splitProgram()}, {}, m_folder->path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(withLinuxLineEnds(run.out), output);
    QCOMPARE(namesIn(m_folder->filePath("out")), lists);
    if (!lists.isEmpty()) {
        QFile fromInput(m_folder->filePath("out/email1-0000003.txt"));
        QVERIFY(fromInput.open(QIODevice::ReadOnly));
        // The unfinished last line "c" still ends in CR LF in the list.
        QCOMPARE(fromInput.readAll(), QByteArray("a\r\nb\r\nc\r\n"));
    }
}

QTEST_GUILESS_MAIN(TestCorvellaSplit)
#include "TestCorvellaSplit.moc"
