#include "splitter/ListFileName.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"
#include "splitter/SplitLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <unistd.h>

using namespace corvella;

namespace {

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A source of `lines` distinct LF-ended lines.
QString writeSource(const QTemporaryDir& folder, const QString& name, int lines)
{
    QByteArray bytes;
    for (int line = 1; line <= lines; ++line)
        bytes += QStringLiteral("%1-%2@example.org\n").arg(name).arg(line).toUtf8();
    const QString path = folder.filePath(name);
    writeFile(path, bytes);
    return path;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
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
    void formatListNumber_data();
    void formatListNumber();
    void sourceErrors_data();
    void sourceErrors();
    void listFileErrors_data();
    void listFileErrors();
    void refusesToReplaceASource_data();
    void refusesToReplaceASource();
    void listFileBeyondTheSplitIsNoClash();
    void longLinesAndListsGoOutInPieces();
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
// the expected number of lines.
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
        allSourceLines += readAll(source).replace("\n", "\r\n");
    }
    NoProgress progress;
    splitLists(request, progress);

    QStringList expectedNames;
    for (int number = 1; number <= listLines.size(); ++number)
        expectedNames << QString("email1-%1.txt").arg(number, 7, 10, QChar('0'));
    QCOMPARE(namesIn(m_destination), expectedNames);
    QByteArray allListLines;
    for (int at = 0; at < listLines.size(); ++at) {
        const QByteArray list = readAll(m_destination + "/" + expectedNames[at]);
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
    QCOMPARE(readAll(m_destination + "/0000002.txt"), readAll(source).replace("\n", "\r\n"));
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

void TestSplit::listFileErrors_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("readOnlyFirstList");
    QTest::newRow("read-only list file") << "L" << true;
    QTest::newRow("prefix names a missing folder") << "missing/L" << false;
}

void TestSplit::listFileErrors()
{
    QFETCH(QString, prefix);
    QFETCH(bool, readOnlyFirstList);

    const QString firstList = m_destination + "/" + prefix + "0000001.txt";
    if (readOnlyFirstList) {
        writeFile(firstList, "kept\r\n");
        QVERIFY(QFile::setPermissions(firstList, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QString source = writeSource(*m_folder, "s", 3);
    NoProgress progress;
    try {
        splitLists({native(m_destination), prefix.toStdString(), "10", {native(source)}}, progress);
        QFAIL("no error");
    } catch (const CreateFileError& error) {
        QCOMPARE(QString(error.what()), "Cannot create file " + firstList);
    }
    QCOMPARE(namesIn(m_destination), readOnlyFirstList ? QStringList{"L0000001.txt"} : QStringList{});
    if (readOnlyFirstList)
        QCOMPARE(readAll(firstList), QByteArray("kept\r\n"));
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
    const QByteArray before = readAll(source);

    NoProgress progress;
    try {
        splitLists({native(m_destination), "email1-", "10", {native(other), native(source)}}, progress);
        QFAIL("no error");
    } catch (const SplitRefusedError& error) {
        QVERIFY2(QString(error.what()).contains(secondList), error.what());
    }
    QCOMPARE(namesIn(m_destination), QStringList{"email1-0000002.txt"});
    QCOMPARE(readAll(source), before);
}

// A source named like list file 5 is safe when the split writes only list file 1.
void TestSplit::listFileBeyondTheSplitIsNoClash()
{
    const QString source = writeSource(*m_folder, "s", 10);
    const QString fifthList = m_destination + "/email1-0000005.txt";
    QVERIFY(QFile::copy(source, fifthList));
    NoProgress progress;
    splitLists({native(m_destination), "email1-", "10", {native(fifthList)}}, progress);
    QCOMPARE(namesIn(m_destination), (QStringList{"email1-0000001.txt", "email1-0000005.txt"}));
    QCOMPARE(readAll(fifthList), readAll(source));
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
    writeFile(path, source);
    source.replace("\n", "\r\n");

    for (const std::size_t blockSize : {std::size_t(4096), sourcelines::kBlockSize}) {
        QVERIFY(QDir(m_destination).removeRecursively() && QDir().mkpath(m_destination));
        ListSplitter splitter({native(m_destination), "L", 100000}, blockSize);
        NoProgress progress;
        splitter.splitFile(native(path), progress);
        QCOMPARE(namesIn(m_destination), (QStringList{"L0000001.txt", "L0000002.txt", "L0000003.txt"}));
        QCOMPARE(readAll(m_destination + "/L0000001.txt") + readAll(m_destination + "/L0000002.txt") +
                     readAll(m_destination + "/L0000003.txt"),
                 source);
    }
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
    const QStringList names = namesIn(m_destination);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QVERIFY2(!name.startsWith('.'), qPrintable(name));
        QCOMPARE(readAll(m_destination + "/" + name).count("\r\n"), 10);
    }
}

void TestSplit::stopsAtTheLastListNumber()
{
    const QString source = writeSource(*m_folder, "s", 3);
    ListSplitter splitter({native(m_destination), "L", 1, std::numeric_limits<std::int32_t>::max() - 1});
    NoProgress progress;
    try {
        splitter.splitFile(native(source), progress);
        QFAIL("no error");
    } catch (const SplitRefusedError& error) {
        QVERIFY2(QString(error.what()).contains("2147483647"), error.what());
    }
    QCOMPARE(namesIn(m_destination), QStringList{"L2147483647.txt"});
}

QTEST_GUILESS_MAIN(TestSplit)
#include "TestSplit.moc"
