// Blocks of a file taking turns on two threads: a block whose turn is lost to a failure before it stops without doing
// its stage's work, and the error raised is the earliest block's, whichever block failed first.
#include "splitter/BlockTurns.h"

#include <QTest>

#include <stdexcept>
#include <string>

using namespace corvella;

class TestBlockTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureStopsTheBlocksAfter_data();
    void failureStopsTheBlocksAfter();
};

void TestBlockTurns::failureStopsTheBlocksAfter_data()
{
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<QList<int>>("staged");
    QTest::addColumn<QString>("error");

    // The file ends in block 5. The caller's thread takes the even blocks, the other thread the odd ones.
    QTest::newRow("none fails") << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5} << QString();
    QTest::newRow("a block of the other thread") << QList<int>{1} << QList<int>{0} << "block 1";
    QTest::newRow("a block of the caller's thread") << QList<int>{2} << QList<int>{0, 1} << "block 2";
    QTest::newRow("two blocks, in either order") << QList<int>{3, 4} << QList<int>{0, 1, 2} << "block 3";
}

void TestBlockTurns::failureStopsTheBlocksAfter()
{
    QFETCH(QList<int>, failing);
    QFETCH(QList<int>, staged);
    QFETCH(QString, error);

    NoProgress progress;
    BlockTurns turns(progress);
    // Touched in turn only.
    QList<int> done;
    bool ended = false;
    QString raised;
    try {
        turns.run([&](std::int64_t index, bool) {
            if (failing.contains(int(index)))
                throw std::runtime_error("block " + std::to_string(index));
            if (!turns.awaitTurn(0, index))
                return false;
            if (!ended)
                done.append(int(index));
            ended = ended || index == 5;
            const bool more = !ended;
            turns.passTurn(0, index);
            return more;
        });
    } catch (const std::runtime_error& failure) {
        raised = failure.what();
    }
    QCOMPARE(raised, error);
    QCOMPARE(done, staged);
}

QTEST_GUILESS_MAIN(TestBlockTurns)
#include "TestBlockTurns.moc"
