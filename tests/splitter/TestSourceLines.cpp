// Counting and splitting read files by the same line rules; every case is checked through both, and at block
// sizes that put block boundaries between a CR and its LF, before a byte 26, and inside the 64-byte scan steps.
#include "splitter/CountLines.h"
#include "splitter/ListSplitter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvella;

class TestSourceLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesOfFile_data();
    void linesOfFile();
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

void TestSourceLines::linesOfFile()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArrayList, lines);

    QTemporaryDir folder;
    const QString sourcePath = folder.filePath("source.txt");
    QFile file(sourcePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source);
    file.close();

    QByteArray expected;
    for (const QByteArray& line : lines)
        expected += line + "\r\n";

    for (const std::size_t blockSize : {1, 2, 3, 5, 64, 65, 1 << 18}) {
        NoProgress progress;
        QCOMPARE(CountLinesInFile(QFile::encodeName(sourcePath).toStdString(), progress, blockSize),
                 std::int64_t(lines.size()));

        const QString out = folder.filePath(QString("out%1").arg(blockSize));
        QVERIFY(QDir().mkpath(out));
        ListSplitter splitter({QFile::encodeName(out).toStdString(), "L", 1000}, blockSize);
        splitter.splitFile(QFile::encodeName(sourcePath).toStdString(), progress);

        const QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
        if (lines.isEmpty()) {
            QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
            continue;
        }
        QCOMPARE(written, QStringList{"L0000001.txt"});
        QFile list(out + "/L0000001.txt");
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), expected);
    }
}

QTEST_GUILESS_MAIN(TestSourceLines)
#include "TestSourceLines.moc"
