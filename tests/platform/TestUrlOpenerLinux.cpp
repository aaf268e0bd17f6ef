#include "platform/UrlOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using corvella::platform::UrlOpener;

// The real openers, with stand-ins on a PATH of their own: each writes its name and arguments to a log and exits
// with the status the test asks for. No real opener can be reached.
class TestUrlOpenerLinux : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ways_data();
    void ways();

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

void TestUrlOpenerLinux::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char* name : {"xdg-open", "x-www-browser", "my-browser", "gio"}) {
        QFile standIn(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        standIn.write("#!/bin/sh\n"
                      "{ printf '%s\\n' \"${0##*/}\"; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; }"
                      " >> \"$STANDIN_LOG\"\n"
                      "[ \"$STANDIN_STATUS\" = busy ] && exec /bin/sleep 30\n"
                      "exit \"$STANDIN_STATUS\"\n");
        standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir.path()));
    qputenv("STANDIN_LOG", QFile::encodeName(m_dir.filePath(QStringLiteral("log"))));
}

void TestUrlOpenerLinux::cleanupTestCase()
{
    qputenv("PATH", m_path);
    qunsetenv("BROWSER");
}

void TestUrlOpenerLinux::ways_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QByteArray>("browser");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("opened");

    // Spaces, quotes and a shell's special characters go through as one argument, unchanged.
    const QByteArray url = "https://corvella.test/a b?x='1'&y=$HOME;z";
    QTest::newRow("shell") << 1 << QByteArray() << QByteArray("0") << "xdg-open\n" + url + "\n" << true;
    QTest::newRow("shell says no") << 1 << QByteArray() << QByteArray("4") << "xdg-open\n" + url + "\n" << false;
    // An opener that stays with the browser it started is not waited for beyond its time to answer.
    QTest::newRow("shell still busy") << 1 << QByteArray() << QByteArray("busy") << "xdg-open\n" + url + "\n" << true;
    QTest::newRow("browser of the user's choice")
        << 2 << QByteArray("my-browser") << QByteArray("0") << "my-browser\n" + url + "\n"
        << true;
    QTest::newRow("default browser") << 2 << QByteArray() << QByteArray("0") << "x-www-browser\n" + url + "\n" << true;
    QTest::newRow("browser missing") << 2 << QByteArray("no-such-browser") << QByteArray("0") << QByteArray() << false;
    QTest::newRow("protocol handler") << 3 << QByteArray() << QByteArray("0") << "gio\nopen\n" + url + "\n" << true;
}

void TestUrlOpenerLinux::ways()
{
    QFETCH(int, way);
    QFETCH(QByteArray, browser);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, log);
    QFETCH(bool, opened);
    QFile::remove(m_dir.filePath(QStringLiteral("log")));
    if (browser.isEmpty())
        qunsetenv("BROWSER");
    else
        qputenv("BROWSER", browser);
    qputenv("STANDIN_STATUS", status);

    QCOMPARE(UrlOpener::open(static_cast<UrlOpener::Way>(way), "https://corvella.test/a b?x='1'&y=$HOME;z"), opened);

    // A browser is started and left to run, so its part of the log may come a little later.
    const auto written = [this] {
        QFile file(m_dir.filePath(QStringLiteral("log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE(written(), log);
}

QTEST_GUILESS_MAIN(TestUrlOpenerLinux)
#include "TestUrlOpenerLinux.moc"
