#include "contract/UpgradeContract.h"
#include "support/FileContent.h"
#include "support/RunProcess.h"
#include "upgrader/Journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

using corvella::platform::ProcessIdentity;
using corvella::upgrader::Manifest;
using corvella::upgrader::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

// Windows gives process ids in steps of four from the bottom: none has this one.
const ProcessIdentity kEndedProcess{0xfffffffc, 0};

// The first start of Wine in a new prefix takes seconds, and a loaded machine makes any start slow.
constexpr int kWineWait = 120000;

// Wine's drive Z: is the root of the file system; the Windows programs get Windows paths.
QString windowsPath(const QString& path)
{
    return QStringLiteral("Z:") + QString(path).replace('/', '\\');
}

QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

ProcessRun finish(QProcess& process)
{
    if (!process.waitForFinished(kWineWait) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.errorString().toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// corvella-upgrader.exe of the Windows build under Wine, with the stand-in program of tests/windows as the program and
// the setup. As the program runs it, the upgrader runs from a private folder ("runtime") where the program put the
// manifest beside it; the program's folder ("My Apps") has a blank in its name, which the restart must quote. The
// restarted program and the setup write the marker: their path, the SHA-256 of their file and their arguments. The
// upgrader's messages end their lines as Windows does, in "\r\n".
class TestUpgraderWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void replacesTheProgramOnceItHasEnded();
    void givesUpWhenTheProgramKeepsRunning();
    void runsTheSetup_data();
    void runsTheSetup();
    void endsAReplacementCutShort_data();
    void endsAReplacementCutShort();

private:
    QString app(const QString& name) const { return QDir(m_app).filePath(name); }
    QStringList appFiles() const { return QDir(m_app).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
    QByteArray marker() const { return contentOf(m_root->filePath(QStringLiteral("marker"))); }
    QByteArray markerOf(const QString& name, const QByteArray& bytes, const QStringList& arguments) const;
    void startUnderWine(QProcess& process, const QStringList& arguments, const QByteArray& waitLimit = "60000") const;
    // Starts the old version (the stand-in as app/corvella.exe) as the program that asks for the update; it runs until
    // its standard input is closed. Its process as Windows knows it, or nothing.
    std::optional<ProcessIdentity> startProgram();
    // The manifest of those waiting files in the program's folder, from `program`.
    bool writeManifest(const QStringList& names, const ProcessIdentity& program) const;
    std::optional<Outcome> outcome() const;

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_app;
    QString m_manifest;
    QByteArray m_standIn;
    QProcess m_program;
};

QByteArray TestUpgraderWindows::markerOf(const QString& name, const QByteArray& bytes,
                                         const QStringList& arguments) const
{
    return (QStringList{windowsPath(app(name)), QString::fromLatin1(sha256Of(bytes))} + arguments).join('\n').toUtf8() +
           '\n';
}

void TestUpgraderWindows::startUnderWine(QProcess& process, const QStringList& arguments,
                                         const QByteArray& waitLimit) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVELLA_UPGRADER_WAIT_MS"), QString::fromLatin1(waitLimit));
    environment.insert(QStringLiteral("CORVELLA_STAND_IN_MARKER"),
                       windowsPath(m_root->filePath(QStringLiteral("marker"))));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WINE_PROGRAM), arguments);
}

std::optional<ProcessIdentity> TestUpgraderWindows::startProgram()
{
    if (!writeContent(app("corvella.exe"), m_standIn))
        return std::nullopt;
    const QString identity = m_root->filePath(QStringLiteral("identity"));
    startUnderWine(m_program, {app("corvella.exe"), QStringLiteral("/identity"), windowsPath(identity)});
    if (!m_program.waitForStarted(kWineWait))
        return std::nullopt;
    if (!QTest::qWaitFor([&identity] { return QFile::exists(identity); }, kWineWait))
        return std::nullopt;
    return corvella::upgrader::parseProcessLine(contentOf(identity).trimmed().toStdString(), "stand-in ");
}

bool TestUpgraderWindows::writeManifest(const QStringList& names, const ProcessIdentity& program) const
{
    corvella::upgrader::Manifest manifest{program, {}};
    for (const QString& name : names) {
        const QByteArray bytes = contentOf(app(name + QStringLiteral(".uTMP")));
        manifest.files.push_back({name.toStdString(), std::uint64_t(bytes.size()), sha256Of(bytes).toStdString()});
    }
    return writeContent(m_manifest, QByteArray::fromStdString(corvella::upgrader::manifestText(manifest)));
}

std::optional<Outcome> TestUpgraderWindows::outcome() const
{
    return corvella::upgrader::parseOutcome(
        contentOf(m_root->filePath(QStringLiteral("runtime/corvella-upgrader.outcome"))).toStdString());
}

void TestUpgraderWindows::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_app = m_root->filePath(QStringLiteral("My Apps"));
    m_manifest = m_root->filePath(QStringLiteral("runtime/corvella-upgrader.manifest"));
    QVERIFY(QDir().mkpath(m_app));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("runtime"))));
    QVERIFY(QFile::copy(QStringLiteral(WINDOWS_UPGRADER),
                        m_root->filePath(QStringLiteral("runtime/corvella-upgrader.exe"))));
    m_standIn = contentOf(QStringLiteral(UPGRADE_STAND_IN));
    QVERIFY(m_standIn.startsWith("MZ"));
}

void TestUpgraderWindows::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.closeWriteChannel();
        if (!m_program.waitForFinished(kWineWait))
            m_program.kill();
    }
}

// The program's file is in use until the program has ended: the upgrader has taken the manifest and waits, with every
// file as it was, until the test lets the program end. Then the update goes in whole: the program, a file it replaces
// and a new one; the backups and waiting files go, and the new version starts with the restart text's words, which
// come back whole as Windows splits its command line.
void TestUpgraderWindows::replacesTheProgramOnceItHasEnded()
{
    const std::optional<ProcessIdentity> program = startProgram();
    QVERIFY(program);
    const QByteArray newVersion = m_standIn + "new version";
    QVERIFY(writeContent(app("corvella.exe.uTMP"), newVersion));
    QVERIFY(writeContent(app("data.bin"), "old data"));
    QVERIFY(writeContent(app("data.bin.uTMP"), "new data"));
    QVERIFY(writeContent(app("added.txt.uTMP"), "added"));
    QVERIFY(writeManifest({"data.bin", "added.txt", "corvella.exe"}, *program));
    const QStringList before = appFiles();

    QProcess upgrader;
    startUnderWine(upgrader, {m_root->filePath(QStringLiteral("runtime/corvella-upgrader.exe")),
                              windowsPath(app("corvella.exe")), QStringLiteral("+/afterupgrade say\"hi\" C:\\dir\\0")});
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_manifest), kWineWait);
    QCOMPARE(appFiles(), before);
    QCOMPARE(upgrader.state(), QProcess::Running);

    m_program.closeWriteChannel();
    QCOMPARE(finish(m_program).exitCode, 0);
    const ProcessRun run = finish(upgrader);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(appFiles(), QStringList({"added.txt", "corvella.exe", "data.bin"}));
    QCOMPARE(contentOf(app("corvella.exe")), newVersion);
    QCOMPARE(contentOf(app("data.bin")), QByteArray("new data"));
    QCOMPARE(contentOf(app("added.txt")), QByteArray("added"));
    QCOMPARE(outcome(), Outcome{});
    QTRY_COMPARE_WITH_TIMEOUT(
        marker(), markerOf("corvella.exe", newVersion, {"/afterupgrade", "say\"hi\"", "C:\\dir\\"}), kWineWait);
}

// The user still has the program: after the test's wait limit nothing is replaced or started, and the update's files
// go.
void TestUpgraderWindows::givesUpWhenTheProgramKeepsRunning()
{
    const std::optional<ProcessIdentity> program = startProgram();
    QVERIFY(program);
    QVERIFY(writeContent(app("corvella.exe.uTMP"), m_standIn + "new version"));
    QVERIFY(writeManifest({"corvella.exe"}, *program));

    QProcess upgrader;
    startUnderWine(upgrader,
                   {m_root->filePath(QStringLiteral("runtime/corvella-upgrader.exe")), windowsPath(app("corvella.exe")),
                    QStringLiteral("+/afterupgrade0")},
                   "300");
    const ProcessRun run = finish(upgrader);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, "corvella-upgrader: the program (process " + QByteArray::number(qulonglong(program->id)) +
                          ") was still running after 300 ms; nothing was replaced or started\r\n");
    QCOMPARE(appFiles(), QStringList{"corvella.exe"});
    QCOMPARE(contentOf(app("corvella.exe")), m_standIn);
    QCOMPARE(outcome(), (Outcome{Outcome::Kind::ProgramStillRunning, {}, {}, 1}));
    QCOMPARE(m_program.state(), QProcess::Running);
    QCOMPARE(marker(), QByteArray("(unreadable)"));
}

void TestUpgraderWindows::runsTheSetup_data()
{
    QTest::addColumn<QString>("restart");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("setup that ends well") << "+/VERYSILENT1" << QStringList{"/VERYSILENT"} << 0 << QString();
    QTest::newRow("setup that fails") << "+/VERYSILENT /fail1" << QStringList{"/VERYSILENT", "/fail"} << 1
                                      << "corvella-upgrader: cannot run the setup @: it ended with exit status 4\r\n";
}

// The downloaded setup is put in place under its name without .uTMP, started with the restart text's words and waited
// for, as its exit status in the upgrader's shows, then deleted.
void TestUpgraderWindows::runsTheSetup()
{
    QFETCH(QString, restart);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(writeContent(app("setup.exe.uTMP"), m_standIn));
    QVERIFY(writeManifest({"setup.exe"}, kEndedProcess));

    QProcess upgrader;
    startUnderWine(upgrader, {m_root->filePath(QStringLiteral("runtime/corvella-upgrader.exe")),
                              windowsPath(app("setup.exe.uTMP")), restart});
    const ProcessRun run = finish(upgrader);
    QCOMPARE(run.err, message.replace('@', windowsPath(app("setup.exe"))).toUtf8());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(marker(), markerOf("setup.exe", m_standIn, arguments));
    QCOMPARE(appFiles(), QStringList{});
}

void TestUpgraderWindows::endsAReplacementCutShort_data()
{
    QTest::addColumn<int>("renamed");
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<Outcome>("expectedOutcome");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("after its first rename") << 1 << false << Outcome{Outcome::Kind::Undone, {}, {}, 0} << 1;
    QTest::newRow("after its last rename, before its backups went") << 3 << true << Outcome{} << 0;
}

// An upgrader killed half-way left its journal among the files, the backups (second names of the files it replaces)
// and some files in place. The next run ends that replacement first, all of the update or none:
// putting a backup back renames it onto another name of the same file where the file was not yet replaced.
void TestUpgraderWindows::endsAReplacementCutShort()
{
    QFETCH(int, renamed);
    QFETCH(bool, newVersion);
    QFETCH(Outcome, expectedOutcome);
    QFETCH(int, exitCode);
    const QByteArray newProgram = m_standIn + "new version";
    QVERIFY(writeContent(app("corvella.exe"), m_standIn));
    QVERIFY(writeContent(app("corvella.exe.uTMP"), newProgram));
    QVERIFY(writeContent(app("data.bin"), "old data"));
    QVERIFY(writeContent(app("data.bin.uTMP"), "new data"));
    QVERIFY(writeContent(app("added.txt.uTMP"), "added"));
    QVERIFY(writeManifest({"added.txt", "data.bin", "corvella.exe"}, kEndedProcess));
    std::string problem;
    const auto manifest =
        corvella::upgrader::parseManifest(contentOf(m_manifest).toStdString(), problem).value_or(Manifest{});
    QVERIFY(QFile::remove(m_manifest));
    using Change = corvella::upgrader::JournalEntry::Change;
    const corvella::upgrader::Journal journal{kEndedProcess,
                                              {},
                                              {{manifest.files.at(0), Change::adds},
                                               {manifest.files.at(1), Change::replaces},
                                               {manifest.files.at(2), Change::replaces}},
                                              {}};
    QVERIFY(writeContent(app(QStringLiteral(".corvella-upgrader.journal")),
                         QByteArray::fromStdString(corvella::upgrader::journalText(journal))));
    for (const char* name : {"data.bin", "corvella.exe"})
        QCOMPARE(::link(QFile::encodeName(app(name)).constData(), QFile::encodeName(app(name) + ".uBAK").constData()),
                 0);
    for (int index = 0; index < renamed; ++index) {
        const QString name = QString::fromStdString(manifest.files.at(std::size_t(index)).name);
        QCOMPARE(::rename(QFile::encodeName(app(name) + ".uTMP").constData(), QFile::encodeName(app(name)).constData()),
                 0);
    }

    QProcess upgrader;
    startUnderWine(upgrader, {m_root->filePath(QStringLiteral("runtime/corvella-upgrader.exe")),
                              windowsPath(app("corvella.exe")), QStringLiteral("+0")});
    QCOMPARE(finish(upgrader).exitCode, exitCode);
    QCOMPARE(appFiles(), newVersion ? QStringList({"added.txt", "corvella.exe", "data.bin"})
                                    : QStringList({"corvella.exe", "data.bin"}));
    QCOMPARE(contentOf(app("data.bin")), QByteArray(newVersion ? "new data" : "old data"));
    QVERIFY(!QFile::exists(app(QStringLiteral(".corvella-upgrader.journal"))));
    QCOMPARE(outcome(), expectedOutcome);
    QTRY_COMPARE_WITH_TIMEOUT(marker(), markerOf("corvella.exe", newVersion ? newProgram : m_standIn, {}), kWineWait);
}

QTEST_GUILESS_MAIN(TestUpgraderWindows)
#include "TestUpgraderWindows.moc"
