#include "splitter/ListFileName.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"
#include "splitter/SplitLists.h"
#include "support/FileContent.h"
#include "support/FreeProcessors.h"
#include "support/SeededGenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <limits>
#include <numeric>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvella;

namespace {

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A source of `lines` distinct LF-ended lines.
QString writeSource(const QTemporaryDir& folder, const QString& name, int lines)
{
    QByteArray bytes;
    for (int line = 1; line <= lines; ++line)
        bytes += QStringLiteral("%1-%2@example.org\n").arg(name).arg(line).toUtf8();
    const QString path = folder.filePath(name);
    if (!writeContent(path, bytes))
        QTest::qFail(qPrintable("cannot write " + path), __FILE__, __LINE__);
    return path;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString listName(const QString& prefix, int number)
{
    return prefix + QStringLiteral("%1.txt").arg(number, 7, 10, QChar('0'));
}

// `written` tells lists `firstNumber` to `firstNumber + kept - 1` in `folder`, and the lines they hold there.
void compareWritten(const WrittenLists& written, const QString& folder, const QString& prefix, int kept,
                    int firstNumber = 1)
{
    QCOMPARE(written.count, kept);
    QCOMPARE(written.firstNumber, kept > 0 ? firstNumber : 0);
    QCOMPARE(written.lastNumber, kept > 0 ? firstNumber + kept - 1 : 0);
    qint64 lines = 0;
    for (int number = firstNumber; number < firstNumber + kept; ++number)
        lines += contentOf(folder + "/" + listName(prefix, number)).count("\r\n");
    QCOMPARE(written.lines, lines);
}

QString refusalText(const QString& list, const QString& source)
{
    return "The list file " + list + " would replace the source file " + source +
           ". Choose another destination directory or prefix.";
}

// The message of the `Error` that `work` raises; empty when it raises none.
template <typename Error, typename Work> QString messageOf(Work&& work)
{
    try {
        work();
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

template <typename Work> QString refusalOf(Work&& work)
{
    return messageOf<SplitRefusedError>(std::forward<Work>(work));
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Stops the work at the n-th report.
class CancelAt final : public ProgressSink
{
public:
    explicit CancelAt(int report) : m_left(report) {}
    void start(std::uint64_t) override {}
    bool advance(std::uint64_t) override { return --m_left > 0; }

private:
    int m_left;
};

} // namespace

class TestSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listFiles_data();
    void listFiles();
    void namesJoinDestinationPrefixAndNumber();
    void prefixIsTheStartOfAName_data();
    void prefixIsTheStartOfAName();
    void formatListNumber_data();
    void formatListNumber();
    void sourceErrors_data();
    void sourceErrors();
    void listFileFaults_data();
    void listFileFaults();
    void listFileErrorWhileReadingAhead();
    void refusesToReplaceASource_data();
    void refusesToReplaceASource();
    void sourceNamedAsAListFile_data();
    void sourceNamedAsAListFile();
    void refusesAtAListFileThatBecameASource();
    void refusesToReplaceTheSourceBeingRead();
    void refusalReadsNoSource();
    void replacedListKeepsItsAccess_data();
    void replacedListKeepsItsAccess();
    void longLinesAndListsGoOutInPieces();
    void listsAreTheSameAtAnyBlockSize();
    void errorAtALaterListKeepsTheListsBefore();
    void splitsWithFewFilesToOpen();
    void writtenListsRunOnAcrossSources();
    void countOfZero();
    void cancelKeepsFinishedListsOnly();
    void stopsAtTheLastListNumber();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_destination;
};

void TestSplit::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_destination = m_folder->filePath("lists");
    QVERIFY(QDir().mkpath(m_destination));
}

void TestSplit::listFiles_data()
{
    QTest::addColumn<QList<int>>("sourceLines");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QList<int>>("listLines");

    QTest::newRow("numbers run on across sources") << QList<int>{25, 7} << "10" << QList<int>{10, 10, 5, 7};
    QTest::newRow("no empty list after an exact multiple") << QList<int>{20} << "10" << QList<int>{10, 10};
    QTest::newRow("count above the lines") << QList<int>{7} << "10" << QList<int>{7};
    QTest::newRow("empty source uses no number") << QList<int>{0, 3} << "10" << QList<int>{3};
    QTest::newRow("no sources") << QList<int>{} << "10" << QList<int>{};
    QTest::newRow("negative count") << QList<int>{7} << "-3" << QList<int>{3, 3, 1};
    QTest::newRow("hexadecimal count") << QList<int>{20} << " $10" << QList<int>{16, 4};
    QTest::newRow("count 0 and no lines") << QList<int>{0, 0} << "0" << QList<int>{};
}

// Every list file holds the right lines in order: together they are the sources, CR LF ended, and each holds
// the expected number of lines. The split tells them all, and all the lines.
void TestSplit::listFiles()
{
    QFETCH(QList<int>, sourceLines);
    QFETCH(QString, countText);
    QFETCH(QList<int>, listLines);

    SplitRequest request{native(m_destination), "email1-", countText.toStdString(), {}};
    QByteArray allSourceLines;
    for (int at = 0; at < sourceLines.size(); ++at) {
        const QString source = writeSource(*m_folder, QString("s%1").arg(at), sourceLines[at]);
        request.sources.push_back(native(source));
        allSourceLines += contentOf(source).replace("\n", "\r\n");
    }
    NoProgress progress;
    // Whatever a split before left in it goes.
    WrittenLists written{9, 9, 9, 9};
    splitLists(request, progress, written);
    compareWritten(written, m_destination, "email1-", int(listLines.size()));
    QCOMPARE(written.lines, std::accumulate(sourceLines.begin(), sourceLines.end(), qint64(0)));

    QStringList expectedNames;
    for (int number = 1; number <= listLines.size(); ++number)
        expectedNames << QString("email1-%1.txt").arg(number, 7, 10, QChar('0'));
    QCOMPARE(namesIn(m_destination), expectedNames);
    QByteArray allListLines;
    for (int at = 0; at < listLines.size(); ++at) {
        const QByteArray list = contentOf(m_destination + "/" + expectedNames[at]);
        QCOMPARE(list.count("\r\n"), listLines[at]);
        allListLines += list;
    }
    QCOMPARE(allListLines, allSourceLines);
}

void TestSplit::namesJoinDestinationPrefixAndNumber()
{
    const QString source = writeSource(*m_folder, "s", 2);
    NoProgress progress;
    // A destination typed with a final separator, an empty prefix, the same file listed twice.
    splitLists({native(m_destination + "/"), "", "5", {native(source), native(source)}}, progress);
    QCOMPARE(namesIn(m_destination), (QStringList{"0000001.txt", "0000002.txt"}));
    QCOMPARE(contentOf(m_destination + "/0000002.txt"), contentOf(source).replace("\n", "\r\n"));
}

void TestSplit::prefixIsTheStartOfAName_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");
    QTest::newRow("parent folder") << QByteArray("../x-") << true << "../x-";
    QTest::newRow("folder below") << QByteArray("sub/x-") << true << "sub/x-";
    QTest::newRow("backslash") << QByteArray("a\\b") << true << "a\\b";
    QTest::newRow("colon") << QByteArray("c:x") << true << "c:x";
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << true << "a\\0b";
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("ordinary") << QByteArray("email1-") << false << QString();
    QTest::newRow("hidden") << QByteArray(".hidden-") << false << QString();
    QTest::newRow("two dots inside") << QByteArray("x..y") << false << QString();
}

// A prefix that holds a path is refused before anything is written, in the destination or around it; any other names
// list files in the destination itself.
void TestSplit::prefixIsTheStartOfAName()
{
    QFETCH(QByteArray, prefix);
    QFETCH(bool, refused);
    QFETCH(QString, shown);

    // Where "sub/x-" would lead.
    QVERIFY(QDir(m_destination).mkdir("sub"));
    const QString source = writeSource(*m_folder, "s", 3);
    NoProgress progress;
    WrittenLists written;
    const QString refusal = refusalOf([&] {
        splitLists({native(m_destination), prefix.toStdString(), "10", {native(source)}}, progress, written);
    });
    QStringList files;
    for (QDirIterator file(m_folder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        files << QDir(m_folder->path()).relativeFilePath(file.next());
    files.sort();
    if (refused) {
        QCOMPARE(refusal, "The filename prefix \"" + shown + "\"" + kPrefixHoldsAPathMessage);
        QCOMPARE(files, QStringList{"s"});
        QCOMPARE(written.count, 0);
    } else {
        QCOMPARE(refusal, QString());
        QCOMPARE(files, (QStringList{"lists/" + listName(QString::fromUtf8(prefix), 1), "s"}));
    }
}

void TestSplit::formatListNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 1 << "0000001";
    QTest::newRow("seven digits") << 1234567 << "1234567";
    QTest::newRow("longer keeps all") << 10000000 << "10000000";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
}

void TestSplit::formatListNumber()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatListNumber(number)), text);
}

void TestSplit::sourceErrors_data()
{
    QTest::addColumn<QString>("badSource");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "missing.txt"
                                  << "File not found";
    QTest::newRow("missing folder") << "no-folder/missing.txt"
                                    << "Invalid filename";
    QTest::newRow("a folder") << "lists"
                              << "File access denied";
}

// The split stops at the bad source: lists of the sources before it stay, lines of it are not written.
void TestSplit::sourceErrors()
{
    QFETCH(QString, badSource);
    QFETCH(QString, message);

    const QString good = writeSource(*m_folder, "good", 3);
    NoProgress progress;
    try {
        splitLists(
            {native(m_destination), "L", "2", {native(good), native(m_folder->filePath(badSource)), native(good)}},
            progress);
        QFAIL("no error");
    } catch (const InOutError& error) {
        QCOMPARE(QString(error.what()), message);
    }
    QCOMPARE(namesIn(m_destination), (QStringList{"L0000001.txt", "L0000002.txt"}));
}

// What stands in the way of a list file. Only a few faults can be brought about without privileges.
enum class Obstacle { FolderAtItsName, ReadOnlyList, ReadOnlyFolder, FileSizeLimit };

void TestSplit::listFileFaults_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<int>("failingList");
    QTest::addColumn<bool>("inWriting");
    QTest::addColumn<int>("fault");
    QTest::newRow("a folder in the list's place")
        << int(Obstacle::FolderAtItsName) << 2 << false << int(FileFault::FolderInTheWay);
    QTest::newRow("read-only list file") << int(Obstacle::ReadOnlyList) << 2 << false << int(FileFault::AccessDenied);
    QTest::newRow("read-only destination folder")
        << int(Obstacle::ReadOnlyFolder) << 1 << false << int(FileFault::AccessDenied);
    // A list too large for the process's limit: freeing space on the disk would not help.
    QTest::newRow("past the file-size limit") << int(Obstacle::FileSizeLimit) << 2 << true << int(FileFault::Other);
}

// A list file that cannot be created or written keeps the message it always had and says why beside it, whichever
// thread meets the fault. The lists before it stay, and are exactly those the split tells it wrote.
void TestSplit::listFileFaults()
{
    QFETCH(int, obstacle);
    QFETCH(int, failingList);
    QFETCH(bool, inWriting);
    QFETCH(int, fault);

    if (Obstacle(obstacle) == Obstacle::ReadOnlyFolder && ::geteuid() == 0)
        QSKIP("Root may create files in any folder");
    // The lines of list 2 are long, so that it alone outgrows the file-size limit.
    QByteArray lines;
    for (int line = 1; line <= 30; ++line)
        lines += QByteArray(line > 10 && line <= 20 ? 100 : 1, 's') + QByteArray::number(line) + "@example.org\n";
    const QString source = m_folder->filePath("s");
    QVERIFY(writeContent(source, lines));
    const QString failing = m_destination + "/" + listName("L", failingList);
    ListSplitter splitter({native(m_destination), "L", 10}, 64);
    {
        const QByteArray nativeDestination = QFile::encodeName(m_destination);
        rlimit sizeLimit{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &sizeLimit), 0);
        // As the programs do: a write past the limit fails instead of ending the process.
        const auto sizeSignal = std::signal(SIGXFSZ, SIG_IGN);
        const auto putBack = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
            std::signal(SIGXFSZ, sizeSignal);
            ::chmod(nativeDestination, 0755);
        });
        switch (Obstacle(obstacle)) {
        case Obstacle::FolderAtItsName:
            QVERIFY(QDir().mkdir(failing));
            break;
        case Obstacle::ReadOnlyList:
            QVERIFY(writeContent(failing, "kept\r\n"));
            QVERIFY(QFile::setPermissions(failing, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case Obstacle::ReadOnlyFolder:
            QCOMPARE(::chmod(nativeDestination, 0555), 0);
            break;
        case Obstacle::FileSizeLimit: {
            rlimit limited = sizeLimit;
            limited.rlim_cur = 512;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            break;
        }
        }

        NoProgress progress;
        try {
            splitter.splitFile(native(source), progress);
            QFAIL("no error");
        } catch (const FileOutputError& error) {
            QCOMPARE(dynamic_cast<const WriteError*>(&error) != nullptr, inWriting);
            QCOMPARE(QString(error.what()), inWriting ? "Stream write error" : "Cannot create file " + failing);
            QCOMPARE(QString(error.file()), inWriting ? failing : QString());
            QVERIFY(*error.reason() != '\0');
            QCOMPARE(int(error.fault()), fault);
        }
    }
    compareWritten(splitter.written(), m_destination, "L", failingList - 1);
    QStringList names;
    for (int number = 1; number < failingList; ++number)
        names << listName("L", number);
    if (Obstacle(obstacle) == Obstacle::ReadOnlyList) {
        names << listName("L", failingList);
        QCOMPARE(contentOf(failing), QByteArray("kept\r\n"));
    }
    QCOMPARE(namesIn(m_destination), names);
}

// List files go out on a thread of their own while the source is read ahead; an error there stops the reading and
// comes out as it is. Lists here are larger than the buffers passed between the two, so both wait on each other.
void TestSplit::listFileErrorWhileReadingAhead()
{
    const QString thirdList = m_destination + "/L0000003.txt";
    QVERIFY(writeContent(thirdList, "kept\r\n"));
    QVERIFY(QFile::setPermissions(thirdList, QFile::ReadOwner));
    QByteArray lines;
    for (int line = 0; line < 8; ++line)
        lines += QByteArray(1536 * 1024, char('a' + line)) + "\n";
    const QString source = m_folder->filePath("long.txt");
    QVERIFY(writeContent(source, lines));

    ListSplitter splitter({native(m_destination), "L", 2});
    NoProgress progress;
    QCOMPARE(messageOf<CreateFileError>([&] { splitter.splitFile(native(source), progress); }),
             "Cannot create file " + thirdList);
    QCOMPARE(namesIn(m_destination), (QStringList{"L0000001.txt", "L0000002.txt", "L0000003.txt"}));
    compareWritten(splitter.written(), m_destination, "L", 2);
    lines.replace("\n", "\r\n");
    const qsizetype listSize = 2 * (1536 * 1024 + 2);
    QCOMPARE(contentOf(m_destination + "/L0000001.txt") + contentOf(m_destination + "/L0000002.txt"),
             lines.left(2 * listSize));
    QCOMPARE(contentOf(thirdList), QByteArray("kept\r\n"));
}

void TestSplit::refusesToReplaceASource_data()
{
    QTest::addColumn<bool>("symbolicLink");
    QTest::newRow("same file by another name") << false;
    QTest::newRow("a link to the source") << true;
}

// A list file that is one of the sources, under any name, stops the split before anything is written.
void TestSplit::refusesToReplaceASource()
{
    QFETCH(bool, symbolicLink);

    const QString other = writeSource(*m_folder, "other", 30);
    const QString source = writeSource(*m_folder, "source", 30);
    const QString secondList = m_destination + "/email1-0000002.txt";
    if (symbolicLink)
        QVERIFY(QFile::link(source, secondList));
    else
        QCOMPARE(::link(QFile::encodeName(source), QFile::encodeName(secondList)), 0);
    const QByteArray before = contentOf(source);

    NoProgress progress;
    try {
        splitLists({native(m_destination), "email1-", "10", {native(other), native(source)}}, progress);
        QFAIL("no error");
    } catch (const SplitRefusedError& error) {
        QVERIFY2(QString(error.what()).contains(secondList), error.what());
    }
    QCOMPARE(namesIn(m_destination), QStringList{"email1-0000002.txt"});
    QCOMPARE(contentOf(source), before);
}

void TestSplit::sourceNamedAsAListFile_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("refused");
    // Ten lines make one list of 10, but their 161 bytes could make 17: only reading would tell, and the split does
    // not read its sources twice.
    QTest::newRow("within what the sizes allow") << 5 << true;
    QTest::newRow("beyond what the sizes allow") << 50 << false;
}

// A list file split again into its own folder: the list it could become is refused before anything is written.
void TestSplit::sourceNamedAsAListFile()
{
    QFETCH(int, number);
    QFETCH(bool, refused);

    const QString source = writeSource(*m_folder, "s", 10);
    const QString list = m_destination + QString("/email1-%1.txt").arg(number, 7, 10, QChar('0'));
    QVERIFY(QFile::copy(source, list));
    NoProgress progress;
    const QString refusal = refusalOf([&] {
        splitLists({native(m_destination), "email1-", "10", {native(list)}}, progress);
    });
    QCOMPARE(refusal, refused ? refusalText(list, list) : QString());
    QStringList names{"email1-0000001.txt", QFileInfo(list).fileName()};
    if (refused)
        names.removeFirst();
    QCOMPARE(namesIn(m_destination), names);
    QCOMPARE(contentOf(list), contentOf(source));
}

// Made a source only once the split has begun, list file 3 is refused when its turn comes: the lists before it
// stay, the source and the name stay as they were, and no hidden file is left.
void TestSplit::refusesAtAListFileThatBecameASource()
{
    class LinkAtFirstList final : public ProgressSink
    {
    public:
        LinkAtFirstList(QString source, QString link) : m_source(std::move(source)), m_link(std::move(link)) {}
        void start(std::uint64_t) override {}
        bool advance(std::uint64_t) override
        {
            if (!m_linked)
                m_linked = ::link(QFile::encodeName(m_source), QFile::encodeName(m_link)) == 0;
            return true;
        }

    private:
        const QString m_source;
        const QString m_link;
        bool m_linked = false;
    };

    const QString source = writeSource(*m_folder, "source", 30);
    const QString thirdList = m_destination + "/email1-0000003.txt";
    const QByteArray before = contentOf(source);
    LinkAtFirstList progress(source, thirdList);
    QCOMPARE(refusalOf([&] {
                 splitLists({native(m_destination), "email1-", "10", {native(source)}}, progress);
             }),
             refusalText(thirdList, source));
    QCOMPARE(namesIn(m_destination), (QStringList{"email1-0000001.txt", "email1-0000002.txt", "email1-0000003.txt"}));
    QCOMPARE(contentOf(thirdList), before);
    QCOMPARE(contentOf(source), before);
}

// The file being read is kept by what was opened, whatever its name: here no one told the splitter about it.
void TestSplit::refusesToReplaceTheSourceBeingRead()
{
    const QString source = writeSource(*m_folder, "source", 30);
    const QString secondList = m_destination + "/L0000002.txt";
    QVERIFY(QFile::rename(source, secondList));
    const QByteArray before = contentOf(secondList);
    ListSplitter splitter({native(m_destination), "L", 10});
    NoProgress progress;
    QCOMPARE(refusalOf([&] { splitter.splitFile(native(secondList), progress); }), refusalText(secondList, secondList));
    QCOMPARE(namesIn(m_destination), (QStringList{"L0000001.txt", "L0000002.txt"}));
    QCOMPARE(contentOf(secondList), before);
}

// The refusal comes from names and sizes alone. A pipe shows whether it was read: its bytes are gone then. (Its
// last line ends at a byte 26, so a reader would not wait for more.)
void TestSplit::refusalReadsNoSource()
{
    const QString pipe = m_folder->filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const int pipeEnd = ::open(QFile::encodeName(pipe), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(pipeEnd >= 0);
    const auto closePipe = qScopeGuard([pipeEnd] { ::close(pipeEnd); });
    const QByteArray piped = "pipe@example.org\n\x1a";
    QCOMPARE(::write(pipeEnd, piped.constData(), piped.size()), piped.size());
    const QString firstList = m_destination + "/email1-0000001.txt";
    QVERIFY(QFile::copy(writeSource(*m_folder, "s", 10), firstList));

    NoProgress progress;
    QCOMPARE(refusalOf([&] {
                 splitLists({native(m_destination), "email1-", "10", {native(pipe), native(firstList)}}, progress);
             }),
             refusalText(firstList, firstList));
    int unread = 0;
    QCOMPARE(::ioctl(pipeEnd, FIONREAD, &unread), 0);
    QCOMPARE(qsizetype(unread), piped.size());
}

void TestSplit::replacedListKeepsItsAccess_data()
{
    QTest::addColumn<int>("existingMode");
    QTest::addColumn<bool>("givenAway");
    QTest::addColumn<int>("expectedMode");
    QTest::newRow("a private list stays private") << 0600 << false << 0600;
    QTest::newRow("read by its group only") << 0640 << false << 0640;
    QTest::newRow("owner and group stay") << 0640 << true << 0640;
    QTest::newRow("a new list gets the default") << -1 << false << (0666 & ~int(currentUmask()));
}

void TestSplit::replacedListKeepsItsAccess()
{
    QFETCH(int, existingMode);
    QFETCH(bool, givenAway);
    QFETCH(int, expectedMode);

    // Any user but the one running the test will do.
    const uid_t otherUser = 65534;
    if (givenAway && ::geteuid() != 0)
        QSKIP("Only root may make a list file another user's");
    const QString list = m_destination + "/L0000001.txt";
    const QByteArray nativeList = QFile::encodeName(list);
    if (existingMode >= 0) {
        QVERIFY(writeContent(list, "old@example.org\r\n"));
        QCOMPARE(::chmod(nativeList, mode_t(existingMode)), 0);
        if (givenAway)
            QCOMPARE(::chown(nativeList, otherUser, otherUser), 0);
    }
    const QString source = writeSource(*m_folder, "s", 3);
    NoProgress progress;
    splitLists({native(m_destination), "L", "10", {native(source)}}, progress);

    struct stat info;
    QCOMPARE(::stat(nativeList, &info), 0);
    QCOMPARE(int(info.st_mode & 07777), expectedMode);
    QCOMPARE(info.st_uid, givenAway ? otherUser : ::geteuid());
    QCOMPARE(info.st_gid, givenAway ? gid_t(otherUser) : ::getegid());
    QCOMPARE(contentOf(list), contentOf(source).replace("\n", "\r\n"));
}

// Lines and lists larger than the output buffer are written in several pieces, whole and in order.
void TestSplit::longLinesAndListsGoOutInPieces()
{
    QByteArray source;
    for (int line = 0; line < 3; ++line)
        source += QByteArray(3 * 1024 * 1024 + line, char('a' + line)) + "\n";
    for (int line = 0; line < 200000; ++line)
        source += "short" + QByteArray::number(line) + "\n";
    const QString path = m_folder->filePath("long.txt");
    QVERIFY(writeContent(path, source));
    source.replace("\n", "\r\n");

    for (const std::size_t blockSize : {std::size_t(4096), sourcelines::kBlockSize}) {
        QVERIFY(QDir(m_destination).removeRecursively() && QDir().mkpath(m_destination));
        ListSplitter splitter({native(m_destination), "L", 100000}, blockSize);
        NoProgress progress;
        splitter.splitFile(native(path), progress);
        QCOMPARE(namesIn(m_destination), (QStringList{"L0000001.txt", "L0000002.txt", "L0000003.txt"}));
        QCOMPARE(contentOf(m_destination + "/L0000001.txt") + contentOf(m_destination + "/L0000002.txt") +
                     contentOf(m_destination + "/L0000003.txt"),
                 source);
    }
}

// Where a file is split side by side, its blocks meet at every kind of place: inside a CR LF, right after a list's
// last line, inside a line longer than a block, before an unended last line. At any block size the lists are those
// the line rules give, read from start to end.
void TestSplit::listsAreTheSameAtAnyBlockSize()
{
    QRandomGenerator random = seededGenerator();
    QByteArray source;
    QByteArrayList lines;
    for (int line = 0; line < 2000; ++line) {
        QByteArray text(random.bounded(random.bounded(20) == 0 ? 600 : 40), 'a');
        for (char& byte : text)
            byte = "abcdefghij.@\r\x1a"[random.bounded(14)];
        if (text.startsWith('\x1a'))
            text[0] = 'z';
        lines.append(QByteArray(text).replace('\r', ""));
        source += text + (random.bounded(2) ? "\n" : "\r\n");
    }
    if (random.bounded(2)) {
        source.chop(source.endsWith("\r\n") ? 2 : 1);
        source += '\r';
    }
    const QString path = m_folder->filePath("random.txt");
    QVERIFY(writeContent(path, source));

    for (const int count : {1, 7, 500})
        for (const std::size_t blockSize :
             {std::size_t(64), std::size_t(100), std::size_t(4096), sourcelines::kBlockSize}) {
            const QString out = m_destination + QStringLiteral("/%1-%2").arg(count).arg(blockSize);
            QVERIFY(QDir().mkpath(out));
            NoProgress progress;
            ListSplitter({native(out), "L", count}, blockSize).splitFile(native(path), progress);
            const QStringList names = namesIn(out);
            QCOMPARE(names.size(), (lines.size() + count - 1) / count);
            for (int list = 0; list < names.size(); ++list) {
                QCOMPARE(names[list], QStringLiteral("L%1.txt").arg(list + 1, 7, 10, QChar('0')));
                QCOMPARE(contentOf(out + "/" + names[list]), lines.mid(list * count, count).join("\r\n") + "\r\n");
            }
        }
}

// A process may be allowed to open few files (ulimit -n 32); blocks split side by side then hold fewer lists open
// while they wait for their names, and every list is made.
void TestSplit::splitsWithFewFilesToOpen()
{
    QByteArray source;
    for (int line = 0; line < 3000; ++line)
        source += "a" + QByteArray::number(line) + "@example.org\n";
    const QString path = m_folder->filePath("short-lists.txt");
    QVERIFY(writeContent(path, source));
    rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit few = before;
    few.rlim_cur = 32;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &few), 0);
    const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &before); });

    NoProgress progress;
    ListSplitter({native(m_destination), "L", 1}, 4096).splitFile(native(path), progress);
    const QStringList names = namesIn(m_destination);
    QCOMPARE(names.size(), 3000);
    QCOMPARE(contentOf(m_destination + "/" + names.last()), "a2999@example.org\r\n");
}

// A list file that cannot be made stops the split there, whichever thread meets it: the lists before it are
// complete and named, none after it is.
void TestSplit::errorAtALaterListKeepsTheListsBefore()
{
    const QString source = writeSource(*m_folder, "s", 100);
    const QString fifthList = m_destination + "/L0000005.txt";
    QVERIFY(writeContent(fifthList, "kept\r\n"));
    QVERIFY(QFile::setPermissions(fifthList, QFile::ReadOwner));
    ListSplitter splitter({native(m_destination), "L", 10}, 64);
    NoProgress progress;
    QCOMPARE(messageOf<CreateFileError>([&] { splitter.splitFile(native(source), progress); }),
             "Cannot create file " + fifthList);
    QCOMPARE(namesIn(m_destination),
             (QStringList{"L0000001.txt", "L0000002.txt", "L0000003.txt", "L0000004.txt", "L0000005.txt"}));
    compareWritten(splitter.written(), m_destination, "L", 4);
    const QByteArrayList sourceLines = contentOf(source).split('\n');
    for (int list = 0; list < 4; ++list)
        QCOMPARE(contentOf(m_destination + QStringLiteral("/L000000%1.txt").arg(list + 1)),
                 sourceLines.mid(list * 10, 10).join("\r\n") + "\r\n");
    QCOMPARE(contentOf(fifthList), QByteArray("kept\r\n"));
}

// Numbering runs on from the number before and from one source to the next, and so does what the split tells of it. A
// last line without its end counts as a line.
void TestSplit::writtenListsRunOnAcrossSources()
{
    const QString first = writeSource(*m_folder, "a", 25);
    const QString second = m_folder->filePath("b");
    QVERIFY(writeContent(second, "b1\nb2\r\n\nb4"));
    ListSplitter splitter({native(m_destination), "L", 10, 4}, 64);
    NoProgress progress;
    splitter.splitFile(native(first), progress);
    splitter.splitFile(native(second), progress);
    QCOMPARE(namesIn(m_destination), (QStringList{"L0000005.txt", "L0000006.txt", "L0000007.txt", "L0000008.txt"}));
    compareWritten(splitter.written(), m_destination, "L", 4, 5);
    QCOMPARE(splitter.written().lines, 29);
}

void TestSplit::countOfZero()
{
    const QString empty = writeSource(*m_folder, "empty", 0);
    const QString source = writeSource(*m_folder, "s", 1);
    NoProgress progress;
    QVERIFY_THROWS_EXCEPTION(DivByZeroError,
                             splitLists({native(m_destination), "L", "0", {native(empty), native(source)}}, progress));
    QVERIFY_THROWS_EXCEPTION(ConvertError, splitLists({native(m_destination), "L", "abc", {native(source)}}, progress));
    QCOMPARE(namesIn(m_destination), QStringList{});
}

void TestSplit::cancelKeepsFinishedListsOnly()
{
    const QString source = writeSource(*m_folder, "s", 100);
    ListSplitter splitter({native(m_destination), "L", 10}, 64);
    CancelAt cancel(5);
    QVERIFY_THROWS_EXCEPTION(OperationCancelled, splitter.splitFile(native(source), cancel));
    // The first lists, in order, whichever thread was at which block.
    const QStringList names = namesIn(m_destination);
    QVERIFY(!names.isEmpty() && names.size() < 10);
    for (int list = 0; list < names.size(); ++list) {
        QCOMPARE(names[list], QStringLiteral("L%1.txt").arg(list + 1, 7, 10, QChar('0')));
        QCOMPARE(contentOf(m_destination + "/" + names[list]).count("\r\n"), 10);
    }
    compareWritten(splitter.written(), m_destination, "L", int(names.size()));
}

// Also with blocks of 2 bytes: the blocks after the refused list must write nothing under any number.
void TestSplit::stopsAtTheLastListNumber()
{
    const QString source = writeSource(*m_folder, "s", 3);
    for (const std::size_t blockSize : {std::size_t(2), sourcelines::kBlockSize}) {
        QVERIFY(QDir(m_destination).removeRecursively() && QDir().mkpath(m_destination));
        ListSplitter splitter({native(m_destination), "L", 1, std::numeric_limits<std::int32_t>::max() - 1}, blockSize);
        NoProgress progress;
        try {
            splitter.splitFile(native(source), progress);
            QFAIL("no error");
        } catch (const SplitRefusedError& error) {
            QVERIFY2(QString(error.what()).contains("2147483647"), error.what());
        }
        QCOMPARE(namesIn(m_destination), QStringList{"L2147483647.txt"});
    }
}

// Every case runs twice: on two threads (a file split side by side, a pipe written on a second thread), and on the
// splitting thread alone, as on a busy or one-core machine.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TestSplit test;
    return withTwoAndOneFreeProcessors([&] { return QTest::qExec(&test, argc, argv); });
}
#include "TestSplit.moc"
