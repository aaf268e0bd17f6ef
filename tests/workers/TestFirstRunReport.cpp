/*
 * Tests the worker that, on the first start of a build, opens a welcome page and marks that start
 * in an INI file that stands in for the registry. The fixture's fields replace the program's
 * surroundings: URL opener, debugger, program file, clock, GUID source, registry file and
 * addresses. init resets the INI, title, build, homepage and GUID before each test, and each test
 * then runs the worker and checks the recorded openings and the "g" and "d" marks. The build is
 * read from "v.dat" beside the program file.
 */
#include "corvella-protect/StringEncryption.h"
#include "links/MyLinks.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/ExceptionHandling.h"
#include "protect/StringHelpers.h"
#include "protect/StringProtection.h"
#include "support/AwaitWorkers.h"
#include "support/CapturedStandardError.h"
#include "support/FixedAddresses.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"
#include "workers/FirstRunReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace corvella;

class TestFirstRunReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstStartOpensOnceAndMarks_data();
    void firstStartOpensOnceAndMarks();
    void secondStartOpensNothing();
    void eightBitBuildsAreTwoVersions();
    void damagedRegistryKeptAside();
    void unwritableRegistryOpensAgain();
    void percentInBaseAddressEndsTheWorker();
    void startedWorkerWaitsAndFreesItself();

private:
    void setBuild(const QByteArray& entry);
    void setHomepage(const std::string& plain);
    static void runWorker();
    QString mark(const QString& key, const QString& name) const;

    QTemporaryDir m_dir;
    // Declared after m_dir, whose path it takes; members are built in declaration order, as
    // m_programFile and m_registryFile also need.
    QString m_registry{m_dir.filePath(QStringLiteral("registry.ini"))};
    QString m_guid;
    RecordingUrlOpener m_opener;
    FixedDebugger m_debugger{false};
    ProgramFileAt m_programFile{m_dir.filePath(QStringLiteral("corvella"))};
    FixedClock m_clock{QDate(2026, 3, 5)};
    // The lambda reads m_guid on each call, so a test changes the next GUID by assigning m_guid.
    FixedGuids m_guids{[this] { return QUuid(m_guid); }};
    RegistryAt m_registryFile{m_registry};
    FixedAddresses m_addresses{{}, {}};
};

void TestFirstRunReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestFirstRunReport::init()
{
    QFile::remove(m_registry);
    // unwritableRegistryOpensAgain points the registry elsewhere, so each test starts from
    // m_registry again.
    m_registryFile.setFileName(m_registry);
    platform::setApplicationTitle(QStringLiteral("Foo Bar (Free)"));
    setBuild("v=2.5");
    setHomepage("https://corvella.test/home");
    m_guid = QStringLiteral("6F1C2A9E-0B4D-4C8E-9A7F-3D2E1B0C9A81");
    // Throws away openings an earlier test left recorded.
    m_opener.takeOpened();
}

void TestFirstRunReport::cleanupTestCase()
{
    // Workers a failed test left behind must not meet the real settings or the real browser.
    awaitWorkers();
}

void TestFirstRunReport::setBuild(const QByteArray& entry)
{
    QFile file(m_dir.filePath(QStringLiteral("v.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(entry);
}

void TestFirstRunReport::setHomepage(const std::string& plain)
{
    // The homepage is handed over in protected form, with the second address empty.
    m_addresses.set(protectString(plain), {});
}

void TestFirstRunReport::runWorker()
{
    TCountRunTimesToServerLink worker;
    worker.Start();
    QVERIFY(worker.wait(60000));
}

QString TestFirstRunReport::mark(const QString& key, const QString& name) const
{
    // Example: mark("Foo Bar/2.5", "g") reads "Software/Lumbrik/firstrun/Foo Bar/2.5/g".
    return QSettings(m_registry, QSettings::IniFormat)
        .value(QStringLiteral("Software/Lumbrik/firstrun/") + key + QLatin1Char('/') + name)
        .toString();
}

void TestFirstRunReport::firstStartOpensOnceAndMarks_data()
{
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<QString>("valueBefore");
    QTest::addColumn<bool>("pageOpens");
    // The version as the registry key has it: each byte of the build one character.
    QTest::addColumn<QString>("version");

    QTest::newRow("first start") << QByteArray("v=2.5") << QString() << true << "2.5";
    // The key already holds a "d" but no "g", and that still counts as a first start.
    QTest::newRow("key without g") << QByteArray("v=2.5") << "d" << true << "2.5";
    // A build of only blanks gives the key "no_version".
    QTest::newRow("blank build") << QByteArray("v= \t") << QString() << true << "no_version";
    QTest::newRow("page that does not open") << QByteArray("v=2.5") << QString() << false << "2.5";
    // Byte 0xDF becomes the single character U+00DF.
    QTest::newRow("8-bit build") << QByteArray("v=3.0-\xdf") << QString() << true << QStringLiteral("3.0-\u00df");
}

void TestFirstRunReport::firstStartOpensOnceAndMarks()
{
    QFETCH(QByteArray, build);
    QFETCH(QString, valueBefore);
    QFETCH(bool, pageOpens);
    QFETCH(QString, version);
    setBuild(build);
    const QString key = QStringLiteral("Foo Bar/") + version;
    if (!valueBefore.isEmpty())
        QSettings(m_registry, QSettings::IniFormat)
            .setValue(QStringLiteral("Software/Lumbrik/firstrun/") + key + QLatin1Char('/') + valueBefore, "19990101");
    // Queues three failures, one for each way the worker tries before it gives up.
    for (int way = 0; way < 3 && !pageOpens; ++way)
        m_opener.setNextResult(false);

    runWorker();

    // The server decodes "ver" back to the bytes the hash is made of.
    const std::string guid = m_guid.toStdString();
    // Each character came from one byte, so Latin-1 gives the build bytes back, such as "3.0-" and
    // 0xDF.
    const QByteArray buildBytes = version.toLatin1();
    const std::string address =
        "https://corvella.test/home/app/welcome.php?app=Foo%20Bar&ver=" + buildBytes.toPercentEncoding().toStdString() +
        "&g=" + guid + "&hash=" + CharCodeHash("Foo Bar" + buildBytes.toStdString() + guid);
    const QList<RecordingUrlOpener::Opened> opened = m_opener.takeOpened();
    // The marks below are checked in both cases, so they are written whether or not the page
    // opened.
    QCOMPARE(opened.size(), pageOpens ? 1 : 3);
    QCOMPARE(opened.front().way, platform::UrlOpener::Shell);
    QCOMPARE(QByteArray::fromStdString(opened.front().url), QByteArray::fromStdString(address));
    QCOMPARE(mark(key, QStringLiteral("g")), m_guid);
    QCOMPARE(mark(key, QStringLiteral("d")), QStringLiteral("20260305"));
}

void TestFirstRunReport::secondStartOpensNothing()
{
    runWorker();
    QCOMPARE(m_opener.takeOpened().size(), 1);
    const QString firstGuid = m_guid;
    // A new GUID and date would show in the marks if the second run rewrote them.
    m_guid = QStringLiteral("00000000-1111-2222-3333-444444444444");
    m_clock.setToday(QDate(2026, 4, 1));

    runWorker();

    // The clock is a fixture field that init does not reset, so it is set back for the tests after
    // this one.
    m_clock.setToday(QDate(2026, 3, 5));
    QVERIFY(m_opener.takeOpened().isEmpty());
    QCOMPARE(mark(QStringLiteral("Foo Bar/2.5"), QStringLiteral("g")), firstGuid);
    QCOMPARE(mark(QStringLiteral("Foo Bar/2.5"), QStringLiteral("d")), QStringLiteral("20260305"));
}

void TestFirstRunReport::eightBitBuildsAreTwoVersions()
{
    // Two builds that differ only in their last byte above 0x7F must give two keys and two
    // openings.
    for (const char* build : {"v=3.0-\xdf", "v=3.0-\xe4"}) {
        setBuild(build);
        runWorker();
    }

    QCOMPARE(m_opener.takeOpened().size(), 2);
    for (const QString& version : {QStringLiteral("3.0-\u00df"), QStringLiteral("3.0-\u00e4")})
        QCOMPARE(mark(QStringLiteral("Foo Bar/") + version, QStringLiteral("g")), m_guid);
}

// The first start with a settings file that does not read cleanly: the file is kept as it was, and the mark goes
// into a new one, whole.
void TestFirstRunReport::damagedRegistryKeptAside()
{
    const QByteArray damaged("[other]\nname=M\xfcller\ngarbage\n");
    QFile file(m_registry);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    CapturedStandardError standardError;
    runWorker();
    const QByteArray said = standardError.take();

    QCOMPARE(m_opener.takeOpened().size(), 1);
    QCOMPARE(mark(QStringLiteral("Foo Bar/2.5"), QStringLiteral("g")), m_guid);
    QCOMPARE(mark(QStringLiteral("Foo Bar/2.5"), QStringLiteral("d")), QStringLiteral("20260305"));
    // The damaged file is renamed to "registry.ini.unreadable-" plus a suffix, and exactly one
    // such file must exist.
    const QFileInfoList aside = QDir(m_dir.path()).entryInfoList({QStringLiteral("registry.ini.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(aside.front().filePath());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    // The message must name both the settings file and the name it was kept under.
    QVERIFY2(said.contains(QFile::encodeName(m_registry)) && said.contains(QFile::encodeName(kept.fileName())),
             said.constData());
}

void TestFirstRunReport::unwritableRegistryOpensAgain()
{
    // Its folder cannot be made: a file of that name is in the way.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No mark can ever be saved, so each run counts as a first start and opens the page again.
    m_registryFile.setFileName(blocker.fileName() + QStringLiteral("/registry.ini"));

    runWorker();
    runWorker();

    QCOMPARE(m_opener.takeOpened().size(), 2);
}

void TestFirstRunReport::percentInBaseAddressEndsTheWorker()
{
    // A "%2F" in the base address makes the worker stop before opening anything or writing the
    // INI.
    setHomepage("https://corvella.test/a%2Fb/");

    runWorker();

    QVERIFY(m_opener.takeOpened().isEmpty());
    QVERIFY(!QFile::exists(m_registry));
}

void TestFirstRunReport::startedWorkerWaitsAndFreesItself()
{
    const std::chrono::milliseconds delay(300);
    QElapsedTimer timer;
    timer.start();
    // Starts the worker in the background after the delay, without waiting for it.
    StartFirstRunLink(platform::reportException, delay);

    QList<RecordingUrlOpener::Opened> opened;
    // takeOpened empties the recorder, so each poll adds what it returned to the earlier results.
    QTRY_VERIFY_WITH_TIMEOUT((opened += m_opener.takeOpened(), !opened.isEmpty()), 10000);
    QVERIFY(timer.elapsed() >= delay.count());
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.front().thread != QThread::currentThread());
    // The recorded thread pointer turns null once the worker's thread has deleted itself.
    QTRY_VERIFY(opened.front().thread.isNull());
    QCOMPARE(mark(QStringLiteral("Foo Bar/2.5"), QStringLiteral("g")), m_guid);
}

QTEST_GUILESS_MAIN(TestFirstRunReport)
#include "TestFirstRunReport.moc"
