// The list files of one block of a file split side by side: complete lists wait for the blocks before to name theirs,
// holding no more files open than the sink is given, and never take a name once that turn is lost.
#include "splitter/ListSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <string>

using namespace corvella;

namespace {

int openFiles()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestListSink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockListsWaitForTheirTurn_data();
    void blockListsWaitForTheirTurn();
};

void TestListSink::blockListsWaitForTheirTurn_data()
{
    QTest::addColumn<bool>("turnComes");
    QTest::newRow("the blocks before named theirs") << true;
    QTest::newRow("a block before failed") << false;
}

void TestListSink::blockListsWaitForTheirTurn()
{
    QFETCH(bool, turnComes);

    QTemporaryDir folder;
    const std::string destination = QFile::encodeName(folder.path()).toStdString();
    const std::string prefix = "L";
    const platform::ListFolder listFolder(destination);
    const KeptSources kept;
    WrittenLists written;
    const ListSink::Destination lists{listFolder, destination, prefix, kept, written, 3};

    // Five lists of one line each.
    ListBuffer buffer;
    buffer.allocate();
    for (int list = 1; list <= 5; ++list) {
        const QByteArray line = "a" + QByteArray::number(list) + "\r\n";
        std::memcpy(buffer.bytes.data() + buffer.size, line.data(), line.size());
        buffer.size += line.size();
        buffer.endList(list, 1);
    }

    const int filesBefore = openFiles();
    int filesAtTurn = -1;
    QStringList namesAtTurn;
    {
        ListSink sink(lists, {}, 0, {}, [&] {
            filesAtTurn = openFiles() - filesBefore;
            namesAtTurn = QDir(folder.path()).entryList(QDir::Files);
            return turnComes;
        });
        sink.write(buffer);
        sink.nameEnded();
    }
    QCOMPARE(filesAtTurn, 3);
    QCOMPARE(namesAtTurn, QStringList{});
    QCOMPARE(written.count, turnComes ? 5 : 0);
    const QStringList named{"L0000001.txt", "L0000002.txt", "L0000003.txt", "L0000004.txt", "L0000005.txt"};
    // Hidden work files too: a list that never takes its name leaves nothing behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), turnComes ? named : QStringList{});
    if (turnComes)
        QCOMPARE(QFile(folder.filePath("L0000004.txt")).size(), qint64(4));
}

QTEST_GUILESS_MAIN(TestListSink)
#include "TestListSink.moc"
