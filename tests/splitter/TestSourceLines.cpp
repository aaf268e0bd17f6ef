// Counting and splitting read files by the same line rules; every case is checked through both, and at block
// sizes that put block boundaries between a CR and its LF, before a byte 26, and inside the 64-byte scan steps.
#include "splitter/ByteScan.h"
#include "splitter/CountLines.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"
#include "support/FileContent.h"
#include "support/FreeProcessors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace corvella;

namespace {

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Adds up the bytes reported; asks to stop once `stopAt` of them have been.
class ReportedBytes final : public ProgressSink
{
public:
    explicit ReportedBytes(std::uint64_t stopAt = UINT64_MAX) : m_stopAt(stopAt) {}
    void start(std::uint64_t) override {}
    bool advance(std::uint64_t bytes) override
    {
        total += bytes;
        return total < m_stopAt;
    }

    std::uint64_t total = 0;

private:
    const std::uint64_t m_stopAt;
};

} // namespace

class TestSourceLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsEveryByte();
    void linesOfFile_data();
    void linesOfFile();
    void progress_data();
    void progress();
};

void TestSourceLines::linesOfFile_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArrayList>("lines");

    const QByteArray longLine = QByteArray(150, 'x') + '\r' + QByteArray(70, 'y');
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    QTest::newRow("CR LF alone") << QByteArray("\r\n") << QByteArrayList{""};
    QTest::newRow("CR alone") << QByteArray("\r") << QByteArrayList{""};
    QTest::newRow("CR LF ends") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("LF ends") << QByteArray("a\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("lone CR dropped") << QByteArray("a\rb\r\n") << QByteArrayList{"ab"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\n") << QByteArrayList{"a"};
    QTest::newRow("empty lines count") << QByteArray("\n\n\r\n") << QByteArrayList{"", "", ""};
    QTest::newRow("lone CR after last end") << QByteArray("a\n\r") << QByteArrayList{"a", ""};
    QTest::newRow("26 alone") << QByteArray("\x1a") << QByteArrayList{};
    QTest::newRow("26 first") << QByteArray("\x1a"
                                            "a\r\n")
                              << QByteArrayList{};
    QTest::newRow("26 at a line start") << QByteArray("a\r\n\x1a"
                                                      "b\r\n")
                                        << QByteArrayList{"a"};
    QTest::newRow("26 inside a line") << QByteArray("a\x1a"
                                                    "b\n")
                                      << QByteArrayList{"a\x1a"
                                                        "b"};
    QTest::newRow("26 after a line's CR") << QByteArray("a\n\r\x1a") << QByteArrayList{"a", "\x1a"};
    QTest::newRow("26 after the last end") << QByteArray("a\n\x1a") << QByteArrayList{"a"};
    QTest::newRow("duplicates and blanks stay") << QByteArray(" x \nx\nx\n") << QByteArrayList{" x ", "x", "x"};
    const QByteArray longLineRead = QByteArray(150, 'x') + QByteArray(70, 'y');
    QTest::newRow("long line across steps") << longLine + "\n" + longLine << QByteArrayList{longLineRead, longLineRead};
}

// The vector count takes 16 or 32 bytes a step and sums its lanes every 255 steps: sizes and starts around both,
// with line feeds in every lane and byte 138, which a signed compare would take for another.
void TestSourceLines::countsEveryByte()
{
    QByteArray bytes(20000, 'a');
    for (qsizetype at = 0; at < bytes.size(); ++at)
        bytes[at] = at % 3 == 0 ? '\n' : at % 7 == 0 ? char(138) : 'a';
    for (const std::size_t size : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 4080, 4097, 8160, 8161, 8192, 16321, 19990})
        for (const std::size_t start : {0, 1, 5}) {
            const char* data = bytes.constData() + start;
            QCOMPARE(bytescan::count(data, size, '\n'), std::size_t(std::count(data, data + size, '\n')));
            QCOMPARE(bytescan::count(data, size, char(138)), std::size_t(std::count(data, data + size, char(138))));
        }
}

void TestSourceLines::linesOfFile()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArrayList, lines);

    QTemporaryDir folder;
    const QString sourcePath = folder.filePath("source.txt");
    QVERIFY(writeContent(sourcePath, source));

    for (const std::size_t blockSize : {1, 2, 3, 5, 64, 65, 1 << 18}) {
        NoProgress progress;
        QCOMPARE(CountLinesInFile(native(sourcePath), progress, blockSize), std::int64_t(lines.size()));

        // With one line a list, a list closes right before the text ends: no list may follow it. With two, lists
        // go on across blocks.
        for (const int count : {1000, 2, 1}) {
            QByteArrayList expectedLists;
            for (qsizetype at = 0; at < lines.size(); ++at) {
                if (at % count == 0)
                    expectedLists.append(QByteArray());
                expectedLists.back() += lines[at] + "\r\n";
            }
            QStringList expectedNames;
            for (int number = 1; number <= expectedLists.size(); ++number)
                expectedNames << QString("L%1.txt").arg(number, 7, 10, QChar('0'));

            const QString out = folder.filePath(QString("out%1-%2").arg(blockSize).arg(count));
            QVERIFY(QDir().mkpath(out));
            ListSplitter splitter({native(out), "L", count}, blockSize);
            splitter.splitFile(native(sourcePath), progress);

            QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedNames);
            for (int at = 0; at < expectedLists.size(); ++at)
                QCOMPARE(contentOf(out + "/" + expectedNames[at]), expectedLists[at]);
        }
    }
}

void TestSourceLines::progress_data()
{
    QTest::addColumn<bool>("splitting");
    QTest::newRow("counting") << false;
    QTest::newRow("splitting") << true;
}

// Every byte of the file is reported once, so the progress ends full; a stop asked for ends the read before the
// end of the file.
void TestSourceLines::progress()
{
    QFETCH(bool, splitting);

    QTemporaryDir folder;
    const QString sourcePath = folder.filePath("source.txt");
    QByteArray source;
    for (int line = 0; line < 100; ++line)
        source += "address" + QByteArray::number(line) + "@example.org\r\n";
    QVERIFY(writeContent(sourcePath, source));
    const std::uint64_t size = source.size();

    const auto read = [&](ProgressSink& progress) {
        const std::size_t blockSize = 64;
        if (splitting)
            ListSplitter({native(folder.path()), "L", 1000}, blockSize).splitFile(native(sourcePath), progress);
        else
            CountLinesInFile(native(sourcePath), progress, blockSize);
    };
    ReportedBytes all;
    read(all);
    QCOMPARE(all.total, size);

    ReportedBytes half(size / 2);
    QVERIFY_THROWS_EXCEPTION(OperationCancelled, read(half));
    QVERIFY(half.total < size);
}

// Every case runs on two threads and on one: a file split side by side meets the rules at each block's edges.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TestSourceLines test;
    return withTwoAndOneFreeProcessors([&] { return QTest::qExec(&test, argc, argv); });
}
#include "TestSourceLines.moc"
