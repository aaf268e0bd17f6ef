#include "platform/core/OpenerProcess.h"
#include "platform/core/UrlOpener.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>

using corvella::platform::UrlOpener;

// The real openers, with stand-ins on a PATH of their own: each writes its process id and its name and arguments to
// files and exits with the status the test asks for, or stays busy. No real opener can be reached.
class TestUrlOpenerLinux : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ways_data();
    void ways();
    void answers_data();
    void answers();

private:
    pid_t standInId() const;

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
                      "printf '%s\\n' $$ > \"$STANDIN_LOG.pid\"\n"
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

    QCOMPARE(UrlOpener::instance().open(static_cast<UrlOpener::Way>(way), "https://corvella.test/a b?x='1'&y=$HOME;z"),
             opened);

    // A browser is started and left to run, so its part of the log may come a little later.
    const auto written = [this] {
        QFile file(m_dir.filePath(QStringLiteral("log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE(written(), log);
}

pid_t TestUrlOpenerLinux::standInId() const
{
    QFile file(m_dir.filePath(QStringLiteral("log.pid")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

void TestUrlOpenerLinux::answers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("saidYes");

    QTest::newRow("status 0") << QStringLiteral("xdg-open") << QByteArray("0") << true;
    QTest::newRow("other status") << QStringLiteral("xdg-open") << QByteArray("4") << false;
    QTest::newRow("not to be found") << QStringLiteral("no-such-opener") << QByteArray("0") << false;
    // An opener that stays with the browser it started.
    QTest::newRow("still busy") << QStringLiteral("xdg-open") << QByteArray("busy") << true;
}

void TestUrlOpenerLinux::answers()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, status);
    QFETCH(bool, saidYes);
    QFile::remove(m_dir.filePath(QStringLiteral("log.pid")));
    qputenv("STANDIN_STATUS", status);
    // A stand-in left busy by a failed check must not outlive the test.
    bool stopped = false;
    const auto stopBusy = qScopeGuard([&] {
        if (status == "busy" && !stopped && standInId() > 0)
            ::kill(standInId(), SIGKILL);
    });

    constexpr auto answerTime = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    QCOMPARE(corvella::platform::openerSaidYes(program, {QStringLiteral("https://corvella.test/")}, answerTime),
             saidYes);
    const auto waited = std::chrono::steady_clock::now() - started;

    // Nothing is left for us to reap, neither an opener that ended nor one still running.
    errno = 0;
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);

    const pid_t standIn = standInId();
    QCOMPARE(standIn > 0, program != QStringLiteral("no-such-opener"));
    if (standIn <= 0)
        return;
    const QString processFolder = QStringLiteral("/proc/%1").arg(standIn);
    if (status == "busy") {
        QVERIFY(waited >= answerTime);
        for (const int descriptor : {0, 1, 2})
            QCOMPARE(QFile::symLinkTarget(QStringLiteral("%1/fd/%2").arg(processFolder).arg(descriptor)),
                     QStringLiteral("/dev/null"));
        ::kill(standIn, SIGKILL);
    }
    // Whoever waits for the opener now reaps it once it ends: no zombie stays behind.
    QTRY_VERIFY(!QFile::exists(processFolder));
    stopped = true;
}

QTEST_GUILESS_MAIN(TestUrlOpenerLinux)
#include "TestUrlOpenerLinux.moc"
