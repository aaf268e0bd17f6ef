#include "links/MyLinks.h"
#include "links/OpenURL.h"
#include "platform/Beep.h"
#include "platform/Debugger.h"
#include "platform/UrlOpener.h"
#include "support/AwaitWorkers.h"
#include "workers/HomepageLink.h"

#include <QTest>

using namespace corvella;
using platform::Beep;
using platform::UrlOpener;

class TestOpenURL : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ways_data();
    void ways();
    void debuggerAttached();
};

void TestOpenURL::initTestCase()
{
    Beep::setTestMode(true);
}

void TestOpenURL::init()
{
    UrlOpener::setTestMode(true);
    platform::Debugger::setPresentForTesting(false);
}

void TestOpenURL::cleanupTestCase()
{
    // Workers a failed test left behind must not meet the real settings or the real browser.
    awaitWorkers();
    platform::Debugger::setPresentForTesting(std::nullopt);
    Beep::setTestMode(false);
}

void TestOpenURL::ways_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<int>("method");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<bool>("result");

    const QByteArray url = "https://corvella.test/a b?x=1&y=%41";
    QTest::newRow("0: shell opens") << url << 0 << QList<bool>{true} << QList<int>{1} << true;
    QTest::newRow("0: browser after the shell") << url << 0 << QList<bool>{false, true} << QList<int>{1, 2} << true;
    QTest::newRow("0: protocol handler last")
        << url << 0 << QList<bool>{false, false, true} << QList<int>{1, 2, 3} << true;
    QTest::newRow("0: all fail") << url << 0 << QList<bool>{false, false, false} << QList<int>{1, 2, 3} << false;
    QTest::newRow("1: shell only") << url << 1 << QList<bool>{false} << QList<int>{1} << false;
    QTest::newRow("2: browser only") << url << 2 << QList<bool>{true} << QList<int>{2} << true;
    QTest::newRow("3: protocol handler only") << url << 3 << QList<bool>{true} << QList<int>{3} << true;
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
        UrlOpener::setNextResult(answer);

    QCOMPARE(OpenURL(url.toStdString(), method), result);

    const QList<UrlOpener::Opened> opened = UrlOpener::takeOpened();
    QList<int> ways;
    for (const UrlOpener::Opened& each : opened) {
        ways.append(each.way);
        QCOMPARE(QByteArray::fromStdString(each.url), url);
    }
    QCOMPARE(ways, tried);
    QCOMPARE(Beep::takeCount(), 0);
}

void TestOpenURL::debuggerAttached()
{
    platform::Debugger::setPresentForTesting(true);
    for (const int method : {0, 2})
        QVERIFY(!OpenURL("https://corvella.test/", method));
    QCOMPARE(Beep::takeCount(), 2);

    // From a link worker the beep still sounds, on the main thread.
    TOpenLinkThread worker;
    worker.SetJob([] { OpenURL("https://corvella.test/", 0); });
    worker.Start();
    QVERIFY(worker.wait(60000));
    int beeps = 0;
    QTRY_COMPARE(beeps += Beep::takeCount(), 1);
    QVERIFY(UrlOpener::takeOpened().isEmpty());
}

QTEST_GUILESS_MAIN(TestOpenURL)
#include "TestOpenURL.moc"
