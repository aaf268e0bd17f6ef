/*
 * Checks how OpenURL picks among three ways of opening an address, and that it refuses while a
 * debugger is attached. The recording opener answers each attempt from a queue of results set in
 * advance and records the way and address tried. The beep counter counts beeps. In the rows,
 * method 0 tries ways 1, 2 and 3 in turn and stops at the first that succeeds.
 */
#include "links/MyLinks.h"
#include "links/OpenURL.h"
#include "support/AwaitWorkers.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"
#include "workers/HomepageLink.h"

#include <QTest>

using namespace corvella;

class TestOpenURL : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void ways_data();
    void ways();
    void debuggerAttached();

private:
    CountingBeep m_beep;
    RecordingUrlOpener m_opener;
};

// Workers a failed test left behind must not meet the real browser.
void TestOpenURL::cleanupTestCase()
{
    awaitWorkers();
}

void TestOpenURL::ways_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<int>("method");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<bool>("result");

    // The address has a space, a query and a percent escape, and every way must receive it
    // unchanged.
    const QByteArray url = "https://corvella.test/a b?x=1&y=%41";
    QTest::newRow("0: shell opens") << url << 0 << QList<bool>{true} << QList<int>{1} << true;
    QTest::newRow("0: browser after the shell") << url << 0 << QList<bool>{false, true} << QList<int>{1, 2} << true;
    QTest::newRow("0: protocol handler last")
        << url << 0 << QList<bool>{false, false, true} << QList<int>{1, 2, 3} << true;
    QTest::newRow("0: all fail") << url << 0 << QList<bool>{false, false, false} << QList<int>{1, 2, 3} << false;
    QTest::newRow("1: shell only") << url << 1 << QList<bool>{false} << QList<int>{1} << false;
    QTest::newRow("2: browser only") << url << 2 << QList<bool>{true} << QList<int>{2} << true;
    QTest::newRow("3: protocol handler only") << url << 3 << QList<bool>{true} << QList<int>{3} << true;
    // A method outside 0 to 3, or an empty address, tries no way at all and fails without a beep.
    QTest::newRow("unknown method") << url << 4 << QList<bool>{} << QList<int>{} << false;
    QTest::newRow("empty address") << QByteArray() << 0 << QList<bool>{} << QList<int>{} << false;
}

void TestOpenURL::ways()
{
    QFETCH(QByteArray, url);
    QFETCH(int, method);
    QFETCH(QList<bool>, answers);
    QFETCH(QList<int>, tried);
    QFETCH(bool, result);
    for (const bool answer : answers)
        m_opener.setNextResult(answer);
    // A debugger makes OpenURL beep and refuse, as debuggerAttached shows, so every row here runs
    // without one.
    const FixedDebugger noDebugger(false);

    QCOMPARE(OpenURL(url.toStdString(), method), result);

    const QList<RecordingUrlOpener::Opened> opened = m_opener.takeOpened();
    QList<int> ways;
    for (const RecordingUrlOpener::Opened& each : opened) {
        ways.append(each.way);
        QCOMPARE(QByteArray::fromStdString(each.url), url);
    }
    QCOMPARE(ways, tried);
    QCOMPARE(m_beep.takeCount(), 0);
}

void TestOpenURL::debuggerAttached()
{
    const FixedDebugger debugger(true);
    for (const int method : {0, 2})
        QVERIFY(!OpenURL("https://corvella.test/", method));
    // One beep for each refused call, and no way is tried.
    QCOMPARE(m_beep.takeCount(), 2);

    // From a link worker the beep still sounds, on the main thread.
    TOpenLinkThread worker;
    worker.SetJob([] { OpenURL("https://corvella.test/", 0); });
    worker.Start();
    QVERIFY(worker.wait(60000));
    int beeps = 0;
    // The worker raises the beep but it sounds later on the main thread, so the count is polled
    // and summed rather than read once.
    QTRY_COMPARE(beeps += m_beep.takeCount(), 1);
    QVERIFY(m_opener.takeOpened().isEmpty());
}

QTEST_GUILESS_MAIN(TestOpenURL)
#include "TestOpenURL.moc"
