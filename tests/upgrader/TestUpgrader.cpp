#include "contract/UpgradeContract.h"
#include "support/FileContent.h"
#include "support/RunProcess.h"
#include "upgrader/Journal.h"
#include "upgrader/Replacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using corvella::platform::ProcessIdentity;
using corvella::upgrader::Journal;
using corvella::upgrader::Outcome;
using Change = corvella::upgrader::JournalEntry::Change;
Q_DECLARE_METATYPE(Outcome)

namespace {

// No process has this id: Linux gives none above 2^22.
const ProcessIdentity kEndedProcess{(1u << 22) + 1, 0};

// Generous enough for any test whose target is not running; the tests of the wait set their own.
const QByteArray kLongWait = "60000";

const QString kJournal = QStringLiteral(".corvella-upgrader.journal");

bool writeFile(const QString& path, const QByteArray& content, mode_t mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Anything under the path, a link that leads nowhere included.
bool exists(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Every entry of the folder as "name kind": the octal permission bits for a regular file.
QStringList listing(const QString& folder)
{
    QStringList entries;
    const auto names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        struct stat info;
        if (::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &info) != 0)
            entries << name + " vanished";
        else if (S_ISREG(info.st_mode))
            entries << name + ' ' + QString::number(info.st_mode & 07777, 8);
        else
            entries << name + (S_ISLNK(info.st_mode) ? " link" : S_ISDIR(info.st_mode) ? " folder" : " other");
    }
    return entries;
}

ProcessRun finish(QProcess& upgrader)
{
    // What the upgrader wrote before it crashed tells where.
    if (!upgrader.waitForFinished(60000) || upgrader.exitStatus() != QProcess::NormalExit)
        return {-1, {}, upgrader.errorString().toUtf8() + ": " + upgrader.readAllStandardError()};
    return {upgrader.exitCode(), upgrader.readAllStandardOutput(), upgrader.readAllStandardError()};
}

// Shell text that ends a script with status 7 unless the program has ended: its process is gone or a zombie.
QByteArray exitUnlessEnded(const QProcess& program)
{
    const QByteArray stat = "/proc/" + QByteArray::number(program.processId()) + "/stat";
    return "state=$(cut -d' ' -f3 '" + stat + "' 2>/dev/null); [ -z \"$state\" ] || [ \"$state\" = Z ] || exit 7";
}

// What an upgrader says when it finds another one's update under way.
QByteArray waitsForAnotherUpgrader(qint64 process)
{
    return "corvella-upgrader: waits for the upgrader of another copy of the program (process " +
           QByteArray::number(process) + ") to end\n";
}

// "@" in a table's text stands for a folder of the test.
QStringList inFolder(QStringList texts, const QString& folder)
{
    return texts.replaceInStrings(QStringLiteral("@"), folder);
}

} // namespace

// Each case has a program folder of its own ("app") beside the marker file that the started programs write: the
// marker names the version that ran, the path it ran under and its arguments, one per line. The upgrader runs, as the
// program runs it, from a private folder ("runtime") where the program puts the update's manifest beside it.
class TestUpgrader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void restarts_data();
    void restarts();
    void restartsUnderTheGivenPath();
    void rejectsBadCommandLines_data();
    void rejectsBadCommandLines();
    void waitsForTheProgramsProcessOnly();
    void givesUpWhenTheProgramKeepsRunning();
    void replacesWaitingFilesKeepingPermissions();
    void leavesWhatIsNotInTheManifestAlone();
    void refusesWhatIsNotTheVerifiedFile_data();
    void refusesWhatIsNotTheVerifiedFile();
    void installsNothingWithoutAManifest();
    void aFolderInTheWayStopsTheWholeUpdate();
    void endsAReplacementCutShort_data();
    void endsAReplacementCutShort();
    void keepsWhatItCannotEndInTheJournal_data();
    void keepsWhatItCannotEndInTheJournal();
    void anUpdateThatCannotBeEndedStopsTheNext();
    void removesTheWaitingFilesOfAnUpgraderKilledWhileItWaits();
    void backupsInTheWay_data();
    void backupsInTheWay();
    void leavesAReplacementUnderWayAlone();
    void twoCopiesTakeTheSameUpdate();
    void neverStartsTheTargetThroughAShell();
    void doesNotWaitForTheRestartedProgram();
    void runsTheSetup_data();
    void runsTheSetup();
    void runsTheSetupOnlyOnceTheProgramHasEnded();
    void contractTextsReadBack();
    void updateFileNames_data();
    void updateFileNames();

private:
    QString app(const QString& name) const { return QDir(m_app).filePath(name); }
    QByteArray markerScript(const QByteArray& version, const QByteArray& before = {}, int status = 0) const;
    QStringList started() const;
    // Starts the old version's file, a copy of sleep, as `process`: the program the manifest names, or another copy.
    bool startOldVersion(QProcess& process);
    // Starts the upgrader at `program`, by default the one in the runtime folder.
    void startUpgrader(QProcess& upgrader, const QStringList& arguments, const QByteArray& waitLimit,
                       const QString& program = {}) const;
    ProcessRun runUpgrader(const QStringList& arguments, const QByteArray& waitLimit = kLongWait) const;
    // The entries of the named files as their waiting files in the program folder are now: the update the program
    // verified.
    std::vector<corvella::upgrader::ManifestEntry> entriesOf(const QStringList& names) const;
    // The manifest of those files, from the program in `program` (by default one that has ended).
    bool writeManifest(const QStringList& names, const ProcessIdentity& program = kEndedProcess) const;
    // The outcome the upgrader left, or nothing.
    std::optional<Outcome> outcome() const;
    bool writeJournal(const Journal& journal) const
    {
        return writeContent(app(kJournal), QByteArray::fromStdString(corvella::upgrader::journalText(journal)));
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_upgrader;
    QString m_manifest;
    QString m_app;
    QString m_marker;
    QProcess m_program;
    QProcess m_otherCopy;
};

QByteArray TestUpgrader::markerScript(const QByteArray& version, const QByteArray& before, int status) const
{
    const QByteArray marker = QFile::encodeName(m_marker);
    return "#!/bin/sh\n" + before + "\nprintf '%s\\n' '" + version + "' \"$0\" \"$@\" > '" + marker + ".part' && mv '" +
           marker + ".part' '" + marker + "'\nexit " + QByteArray::number(status) + "\n";
}

QStringList TestUpgrader::started() const
{
    QFile marker(m_marker);
    if (!marker.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(marker.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

bool TestUpgrader::startOldVersion(QProcess& process)
{
    if (!QFile::exists(app("corvella")) && (!QFile::copy(QStringLiteral("/bin/sleep"), app("corvella")) ||
                                            ::chmod(QFile::encodeName(app("corvella")).constData(), 0755) != 0))
        return false;
    process.start(app("corvella"), {QStringLiteral("60")});
    return process.waitForStarted();
}

void TestUpgrader::startUpgrader(QProcess& upgrader, const QStringList& arguments, const QByteArray& waitLimit,
                                 const QString& program) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVELLA_UPGRADER_WAIT_MS"), QString::fromLatin1(waitLimit));
    upgrader.setProcessEnvironment(environment);
    upgrader.start(program.isEmpty() ? m_upgrader : program, arguments);
}

ProcessRun TestUpgrader::runUpgrader(const QStringList& arguments, const QByteArray& waitLimit) const
{
    QProcess upgrader;
    startUpgrader(upgrader, arguments, waitLimit);
    return finish(upgrader);
}

std::vector<corvella::upgrader::ManifestEntry> TestUpgrader::entriesOf(const QStringList& names) const
{
    std::vector<corvella::upgrader::ManifestEntry> entries;
    for (const QString& name : names) {
        const QByteArray bytes = contentOf(app(name + QStringLiteral(".uTMP")));
        entries.push_back({QFile::encodeName(name).toStdString(), std::uint64_t(bytes.size()),
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()});
    }
    return entries;
}

bool TestUpgrader::writeManifest(const QStringList& names, const ProcessIdentity& program) const
{
    return writeContent(m_manifest,
                        QByteArray::fromStdString(corvella::upgrader::manifestText({program, entriesOf(names)})));
}

std::optional<Outcome> TestUpgrader::outcome() const
{
    return corvella::upgrader::parseOutcome(
        contentOf(m_root->filePath(QStringLiteral("runtime/corvella-upgrader.outcome"))).toStdString());
}

void TestUpgrader::initTestCase()
{
    // New files' permissions are part of what the tests check.
    ::umask(022);
}

void TestUpgrader::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("app")));
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("runtime")));
    m_upgrader = m_root->filePath(QStringLiteral("runtime/corvella-upgrader"));
    m_manifest = m_root->filePath(QStringLiteral("runtime/corvella-upgrader.manifest"));
    QVERIFY(QFile::copy(QStringLiteral(CORVELLA_UPGRADER), m_upgrader));
    m_app = m_root->filePath(QStringLiteral("app"));
    m_marker = m_root->filePath(QStringLiteral("marker"));
}

void TestUpgrader::cleanup()
{
    for (QProcess* process : {&m_program, &m_otherCopy}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

void TestUpgrader::restarts_data()
{
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("restartArguments");
    const QStringList afterUpgrade{QStringLiteral("/afterupgrade")};
    QTest::newRow("path with a blank as one argument")
        << "My Apps/corvella" << QStringList{"@/My Apps/corvella", "+/afterupgrade0"} << afterUpgrade;
    QTest::newRow("path split at its blank")
        << "My Apps/corvella" << QStringList{"@/My", "Apps/corvella", "+/afterupgrade0"} << afterUpgrade;
    QTest::newRow("all in one argument") << "My Apps/corvella" << QStringList{"@/My Apps/corvella +/afterupgrade0"}
                                         << afterUpgrade;
    QTest::newRow("\" +\" inside the path")
        << "a +b/corvella" << QStringList{"@/a", "+b/corvella", "+/afterupgrade0"} << afterUpgrade;
    QTest::newRow("words between blanks")
        << "corvella" << QStringList{"@/corvella", "+/afterupgrade  /x 0"} << QStringList{"/afterupgrade", "/x"};
    QTest::newRow("a single blank") << "corvella" << QStringList{"@/corvella", "+ 0"} << QStringList{};
    QTest::newRow("no restart text") << "corvella" << QStringList{"@/corvella", "+0"} << QStringList{};
    QStringList programsArguments;
    using corvella::upgrader::Request;
    for (const std::string& argument : corvella::upgrader::upgraderArguments(
             {"@/My Apps/corvella", "/afterupgrade /x", Request::Method::SelfUpgrade}))
        programsArguments << QString::fromStdString(argument);
    QTest::newRow("as the program builds them")
        << "My Apps/corvella" << programsArguments << QStringList{"/afterupgrade", "/x"};
}

void TestUpgrader::restarts()
{
    QFETCH(QString, targetName);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, restartArguments);
    QVERIFY(QDir(m_app).mkpath(QFileInfo(targetName).path()));
    QVERIFY(writeFile(app(targetName), markerScript("same"), 0755));
    QVERIFY(writeManifest({}));
    const ProcessRun run = runUpgrader(inFolder(arguments, m_app));
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QTRY_COMPARE(started(), QStringList({"same", app(targetName)}) + restartArguments);
}

// The new version starts under the path the program gave, here through a link to its folder: not one read back from
// the replaced file or its folder.
void TestUpgrader::restartsUnderTheGivenPath()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}));
    const QString linked = m_root->filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(m_app, linked));
    const ProcessRun run = runUpgrader({linked + QStringLiteral("/corvella"), QStringLiteral("+0")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QTRY_COMPARE(started(), QStringList({"new", linked + QStringLiteral("/corvella")}));
}

void TestUpgrader::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("waitLimit");
    QTest::newRow("no arguments") << QStringList{} << kLongWait;
    QTest::newRow("no \" +\"") << QStringList{"@/corvella"} << kLongWait;
    QTest::newRow("\"+\" without a blank") << QStringList{"@/corvella+/afterupgrade0"} << kLongWait;
    QTest::newRow("empty target") << QStringList{"", "+/afterupgrade0"} << kLongWait;
    QTest::newRow("no digit") << QStringList{"@/corvella", "+"} << kLongWait;
    QTest::newRow("digit 2") << QStringList{"@/corvella", "+/afterupgrade2"} << kLongWait;
    QTest::newRow("wait limit not a number") << QStringList{"@/corvella", "+0"} << QByteArray("soon");
    QTest::newRow("negative wait limit") << QStringList{"@/corvella", "+0"} << QByteArray("-1");
    QTest::newRow("wait limit beyond a day") << QStringList{"@/corvella", "+0"} << QByteArray("86400001");
}

void TestUpgrader::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, waitLimit);
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    const ProcessRun run = runUpgrader(inFolder(arguments, m_app), waitLimit);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("corvella-upgrader: "), run.err.constData());
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "corvella.uTMP 600"}));
    QVERIFY(!exists(m_marker));
}

// Another copy of the program runs from the same file throughout: it keeps nothing busy, and the upgrader waits for the
// program that asked for the update alone.
void TestUpgrader::waitsForTheProgramsProcessOnly()
{
    QVERIFY(startOldVersion(m_program));
    QVERIFY(startOldVersion(m_otherCopy));
    // Started before the program ended, the new version would end at once, without a mark.
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new", exitUnlessEnded(m_program)), 0600));
    QVERIFY(writeManifest({"corvella"}, corvella::platform::processWithId(std::uint64_t(m_program.processId()))));
    QProcess upgrader;
    startUpgrader(upgrader, {app("corvella"), QStringLiteral("+/afterupgrade0")}, kLongWait);
    QVERIFY(upgrader.waitForStarted());
    // The upgrader has taken the manifest, listed the waiting file in its journal and waits.
    QTRY_COMPARE(listing(m_app), QStringList({kJournal + " 600", "corvella 755", "corvella.uTMP 600"}));
    QVERIFY(!exists(m_manifest));

    m_program.kill();
    QVERIFY(m_program.waitForFinished());
    const ProcessRun run = finish(upgrader);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(listing(m_app), QStringList{"corvella 755"});
    QTRY_COMPARE(started(), QStringList({"new", app("corvella"), "/afterupgrade"}));
    QCOMPARE(outcome(), Outcome{});
    QCOMPARE(m_otherCopy.state(), QProcess::Running);
}

// The user still has the program, so no second one is started; the update's files go, and the program is told why at
// its next start.
void TestUpgrader::givesUpWhenTheProgramKeepsRunning()
{
    QVERIFY(startOldVersion(m_program));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}, corvella::platform::processWithId(std::uint64_t(m_program.processId()))));
    QElapsedTimer clock;
    clock.start();
    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+/afterupgrade0")}, "300");
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, "corvella-upgrader: the program (process " + QByteArray::number(m_program.processId()) +
                          ") was still running after 300 ms; nothing was replaced or started\n");
    QCOMPARE(listing(m_app), QStringList({"corvella 755"}));
    QCOMPARE(contentOf(app("corvella")), contentOf(QStringLiteral("/bin/sleep")));
    QCOMPARE(outcome(), (Outcome{Outcome::Kind::ProgramStillRunning, {}, {}, 1}));
    QVERIFY(!exists(m_marker));
}

// Under the mask 027 a new file's default is 0640, and a new program's 0750: neither the 0600 it was downloaded with
// nor the usual 0644.
void TestUpgrader::replacesWaitingFilesKeepingPermissions()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeFile(app("private.txt"), "old private", 0600));
    QVERIFY(writeFile(app("private.txt.uTMP"), "new private", 0644));
    QVERIFY(writeFile(app("fresh.txt.uTMP"), "new fresh", 0600));
    QVERIFY(writeFile(m_root->filePath("elsewhere"), "elsewhere", 0644));
    QVERIFY(QFile::link(m_root->filePath("elsewhere"), app("linked.txt")));
    QVERIFY(writeFile(app("linked.txt.uTMP"), "new linked", 0600));
    QVERIFY(writeFile(app("helper.sh.uTMP"), "#!/bin/sh\necho helper\n", 0600));
    QVERIFY(writeFile(app("helper.uTMP"), contentOf(QStringLiteral("/bin/true")), 0600));
    QVERIFY(writeManifest({"corvella", "private.txt", "fresh.txt", "linked.txt", "helper.sh", "helper"}));

    const mode_t mask = ::umask(027);
    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    ::umask(mask);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "fresh.txt 640", "helper 750", "helper.sh 750",
                                          "linked.txt 640", "private.txt 600"}));
    QCOMPARE(contentOf(app("private.txt")), QByteArray("new private"));
    QCOMPARE(contentOf(app("fresh.txt")), QByteArray("new fresh"));
    QCOMPARE(contentOf(app("linked.txt")), QByteArray("new linked"));
    QTRY_COMPARE(started(), QStringList({"new", app("corvella")}));
    QCOMPARE(listing(m_root->path()).filter("elsewhere"), QStringList{"elsewhere 644"});
    QCOMPARE(contentOf(m_root->filePath("elsewhere")), QByteArray("elsewhere"));
    QCOMPARE(outcome(), Outcome{});
}

// The user's own files that happen to end in ".uTMP" are no update's: only the manifest's files are put in place.
void TestUpgrader::leavesWhatIsNotInTheManifestAlone()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}));
    QVERIFY(writeFile(app("notes.txt"), "my notes", 0600));
    QVERIFY(writeFile(app("notes.txt.uTMP"), "my other notes", 0600));
    QVERIFY(writeFile(app(".bashrc.uTMP"), "alias ls=rm", 0600));
    QVERIFY(writeFile(m_root->filePath("elsewhere"), "elsewhere", 0600));
    QVERIFY(QFile::link(m_root->filePath("elsewhere"), app("linked.uTMP")));
    QVERIFY(QDir(m_app).mkdir("folder.uTMP"));
    QCOMPARE(::mkfifo(QFile::encodeName(app("pipe.uTMP")).constData(), 0600), 0);

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(listing(m_app), QStringList({".bashrc.uTMP 600", "corvella 755", "folder.uTMP folder", "linked.uTMP link",
                                          "notes.txt 600", "notes.txt.uTMP 600", "pipe.uTMP other"}));
    QCOMPARE(contentOf(app("notes.txt")), QByteArray("my notes"));
    QTRY_COMPARE(started(), QStringList({"new", app("corvella")}));
    QVERIFY(!exists(m_manifest));
}

void TestUpgrader::refusesWhatIsNotTheVerifiedFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notVerified = "its new version @/data.bin.uTMP is not the file the update was verified with";
    QTest::newRow("half of the file") << "half" << notVerified;
    QTest::newRow("other bytes of the same size") << "other" << notVerified;
    QTest::newRow("missing") << "missing"
                             << "its new version @/data.bin.uTMP cannot be opened: No such file or directory";
    QTest::newRow("link") << "link"
                          << "its new version @/data.bin.uTMP cannot be opened: Too many levels of symbolic links";
    QTest::newRow("FIFO") << "fifo"
                          << "its new version @/data.bin.uTMP is not a file of this user";
    QTest::newRow("folder") << "folder"
                            << "its new version @/data.bin.uTMP is not a file of this user";
}

// What waits under an update file's name may have changed since the program verified it, as when a second copy of the
// program downloaded into the same folder. An update goes in whole or not at all: nothing is put in place, the verified
// files go, what is not the update's stays, the old version starts and learns why.
void TestUpgrader::refusesWhatIsNotTheVerifiedFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray verified(4096, 'v');
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeFile(app("data.bin"), "old data", 0644));
    QVERIFY(writeFile(app("data.bin.uTMP"), verified, 0600));
    QVERIFY(writeManifest({"corvella", "data.bin"}));
    QVERIFY(QFile::remove(app("data.bin.uTMP")));
    if (kind == "half") {
        QVERIFY(writeFile(app("data.bin.uTMP"), verified.left(2048), 0600));
    } else if (kind == "other") {
        QVERIFY(writeFile(app("data.bin.uTMP"), QByteArray(4096, 'o'), 0600));
    } else if (kind == "link") {
        QVERIFY(writeFile(m_root->filePath("elsewhere"), verified, 0600));
        QVERIFY(QFile::link(m_root->filePath("elsewhere"), app("data.bin.uTMP")));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(app("data.bin.uTMP")).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(m_app).mkdir("data.bin.uTMP"));
    }
    const QStringList strangers = listing(m_app).filter("data.bin.uTMP");

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    reason.replace('@', m_app);
    QCOMPARE(run.err,
             "corvella-upgrader: cannot install " + QFile::encodeName(app("data.bin")) + ": " + reason.toUtf8() + "\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(contentOf(app("data.bin")), QByteArray("old data"));
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "data.bin 644"}) + strangers);
    QTRY_COMPARE(started(), QStringList({"old", app("corvella")}));
    QCOMPARE(outcome(),
             (Outcome{Outcome::Kind::FileNotInstalled, app("data.bin").toStdString(), reason.toStdString()}));
}

// Without the program's manifest nothing shows which files are the update's: none is put in place, and the program
// starts as it was.
void TestUpgrader::installsNothingWithoutAManifest()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.err, "corvella-upgrader: cannot read the update's manifest " + QFile::encodeName(m_manifest) +
                          ": No such file or directory\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "corvella.uTMP 600"}));
    QTRY_COMPARE(started(), QStringList({"old", app("corvella")}));
    QCOMPARE(outcome(),
             (Outcome{Outcome::Kind::FileNotInstalled, m_manifest.toStdString(), "No such file or directory"}));
}

// The files before and after the folder in the manifest's order show that none goes in when one cannot.
void TestUpgrader::aFolderInTheWayStopsTheWholeUpdate()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(QDir(m_app).mkdir("plugins"));
    QVERIFY(writeFile(app("plugins/kept"), "kept", 0644));
    QVERIFY(writeFile(app("plugins.uTMP"), "new plugins", 0600));
    QVERIFY(writeFile(app("a.txt.uTMP"), "new a", 0600));
    QVERIFY(writeFile(app("z.txt.uTMP"), "new z", 0600));
    QVERIFY(writeManifest({"a.txt", "plugins", "z.txt", "corvella"}));

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.err,
             "corvella-upgrader: cannot install " + QFile::encodeName(app("plugins")) + ": a folder is in its place\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "plugins folder"}));
    QCOMPARE(listing(app("plugins")), QStringList{"kept 644"});
    QTRY_COMPARE(started(), QStringList({"old", app("corvella")}));
}

void TestUpgrader::endsAReplacementCutShort_data()
{
    QTest::addColumn<int>("linked");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<bool>("besideTheUpgrader");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("expectedVersion");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<Outcome>("expectedOutcome");
    QTest::addColumn<int>("exitCode");
    const Outcome undone{Outcome::Kind::Undone, {}, {}, 0};
    QTest::newRow("after its journal") << 0 << 0 << false << "+0" << QByteArray("old") << true << undone << 1;
    QTest::newRow("after its first backup") << 1 << 0 << false << "+0" << QByteArray("old") << true << undone << 1;
    QTest::newRow("after its first rename") << 2 << 1 << false << "+0" << QByteArray("old") << true << undone << 1;
    QTest::newRow("after its last rename, before its backups went")
        << 2 << 3 << false << "+0" << QByteArray("new") << true << Outcome{} << 0;
    QTest::newRow("under an earlier version, which kept the journal beside it")
        << 2 << 1 << true << "+0" << QByteArray("old") << true << undone << 1;
    // Nothing of this run shows that the target is a setup of the update.
    QTest::newRow("then asked to run a setup")
        << 2 << 3 << false << "+1" << QByteArray("new") << false
        << Outcome{Outcome::Kind::SetupNotRun, "@/corvella", "no manifest names it a file of the update", 0} << 1;
}

// An upgrader killed half-way left its journal, the backups of the files it replaces and some files in place; then the
// user logged out, which emptied the runtime folder, where the program puts only the next upgrader. The next run ends
// that replacement first, all of the update or none, even without a manifest of its own, and leaves nothing in the way
// of the next update, which goes in whole.
void TestUpgrader::endsAReplacementCutShort()
{
    QFETCH(int, linked);
    QFETCH(int, renamed);
    QFETCH(bool, besideTheUpgrader);
    QFETCH(QString, request);
    QFETCH(QByteArray, expectedVersion);
    QFETCH(bool, restarted);
    QFETCH(Outcome, expectedOutcome);
    QFETCH(int, exitCode);
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0755));
    QVERIFY(writeFile(app("data.bin"), "old data", 0644));
    QVERIFY(writeFile(app("data.bin.uTMP"), "new data", 0644));
    QVERIFY(writeFile(app("added.txt.uTMP"), "added", 0644));
    const auto entries = entriesOf({"added.txt", "data.bin", "corvella"});
    if (besideTheUpgrader) {
        QByteArray journal = "corvella update journal 1\nupgrader " + QByteArray::number(kEndedProcess.id) +
                             " 0\nfolder " + QFile::encodeName(m_app) + '\n';
        for (const auto& entry : entries)
            journal += (entry.name == "added.txt" ? "add " : "replace ") +
                       QByteArray::fromStdString(corvella::upgrader::entryLine(entry)) + '\n';
        QVERIFY(writeContent(m_root->filePath("runtime/corvella-upgrader.journal"), journal));
    } else {
        QVERIFY(
            writeJournal({kEndedProcess,
                          {},
                          {{entries[0], Change::adds}, {entries[1], Change::replaces}, {entries[2], Change::replaces}},
                          {}}));
    }
    for (const char* name : QList<const char*>{"data.bin", "corvella"}.first(linked))
        QCOMPARE(::link(QFile::encodeName(app(name)).constData(), QFile::encodeName(app(name) + ".uBAK").constData()),
                 0);
    for (int index = 0; index < renamed; ++index) {
        const QString name = QString::fromStdString(entries[std::size_t(index)].name);
        QCOMPARE(::rename(QFile::encodeName(app(name) + ".uTMP").constData(), QFile::encodeName(app(name)).constData()),
                 0);
    }

    const ProcessRun run = runUpgrader({app("corvella"), request});
    QCOMPARE(run.exitCode, exitCode);
    if (restarted)
        QTRY_COMPARE(started(), QStringList({expectedVersion, app("corvella")}));
    else
        QCOMPARE(started(), QStringList{});
    QCOMPARE(listing(m_app), expectedVersion == "old" ? QStringList({"corvella 755", "data.bin 644"})
                                                      : QStringList({"added.txt 644", "corvella 755", "data.bin 644"}));
    QCOMPARE(contentOf(app("data.bin")), expectedVersion + " data");
    QCOMPARE(listing(m_root->filePath("runtime")).filter("journal"), QStringList{});
    expectedOutcome.file = QString::fromStdString(expectedOutcome.file).replace('@', m_app).toStdString();
    QCOMPARE(outcome(), expectedOutcome);

    if (restarted)
        QVERIFY(QFile::remove(m_marker));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("newer"), 0600));
    QVERIFY(writeFile(app("data.bin.uTMP"), "newer data", 0600));
    QVERIFY(writeFile(app("added.txt.uTMP"), "newer added", 0600));
    QVERIFY(writeManifest({"added.txt", "data.bin", "corvella"}));
    const ProcessRun next = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(next.err, QByteArray());
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(listing(m_app), QStringList({"added.txt 644", "corvella 755", "data.bin 644"}));
    QCOMPARE(contentOf(app("data.bin")), QByteArray("newer data"));
    QTRY_COMPARE(started(), QStringList({"newer", app("corvella")}));
}

void TestUpgrader::keepsWhatItCannotEndInTheJournal_data()
{
    QTest::addColumn<int>("renamed");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("filesListed");
    QTest::addColumn<QStringList>("leftovers");
    QTest::addColumn<QByteArray>("version");
    // The backup is then the only copy of the old version: it must not go as a leftover.
    QTest::newRow("an old version that cannot be put back")
        << 0 << "data.bin" << QStringList({kJournal + " 644", "data.bin folder", "data.bin.uBAK 644"}) << 1
        << QStringList{} << QByteArray("old data");
    // Listed with the replaced file, it would have a later recovery undo a later update.
    QTest::newRow("a backup that cannot be removed once all is in place")
        << 1 << "data.bin.uBAK" << QStringList({kJournal + " 600", "data.bin 644", "data.bin.uBAK folder"}) << 0
        << QStringList{"data.bin"} << QByteArray("new data");
}

// A folder in the way stands for a file held open elsewhere, as Windows keeps it: what the recovery cannot end stays in
// the journal, and a later recovery, once the way is free, ends it.
void TestUpgrader::keepsWhatItCannotEndInTheJournal()
{
    QFETCH(int, renamed);
    QFETCH(QString, blocked);
    QFETCH(QStringList, left);
    QFETCH(int, filesListed);
    QFETCH(QStringList, leftovers);
    QFETCH(QByteArray, version);
    QVERIFY(writeFile(app("data.bin.uTMP"), "new data", 0644));
    const auto entries = entriesOf({"data.bin"});
    QVERIFY(writeJournal({kEndedProcess, {}, {{entries[0], Change::replaces}}, {}}));
    if (renamed)
        QVERIFY(QFile::rename(app("data.bin.uTMP"), app("data.bin")));
    else
        QVERIFY(writeFile(app("data.bin.uBAK"), "old data", 0644));
    QVERIFY(writeContent(app(blocked + "/inside"), "inside"));

    using corvella::upgrader::recoverReplacements;
    const auto expected = renamed ? corvella::upgrader::Recovery::Finished : corvella::upgrader::Recovery::Undone;
    QCOMPARE(recoverReplacements(m_app.toStdString(), {}), expected);
    QCOMPARE(listing(m_app), left);
    const std::optional<Journal> journal = corvella::upgrader::parseJournal(contentOf(app(kJournal)).toStdString());
    QVERIFY(journal);
    QCOMPARE(int(journal->files.size()), filesListed);
    std::vector<std::string> expectedLeftovers;
    for (const QString& name : leftovers)
        expectedLeftovers.push_back(name.toStdString());
    QCOMPARE(journal->leftovers, expectedLeftovers);

    QVERIFY(QDir(app(blocked)).removeRecursively());
    recoverReplacements(m_app.toStdString(), {});
    QCOMPARE(listing(m_app), QStringList{"data.bin 644"});
    QCOMPARE(contentOf(app("data.bin")), version);
}

// Until the old version of an update cut short is back, its backup is its only copy and the journal the only record of
// it: a later update leaves both as they are and puts nothing in place.
void TestUpgrader::anUpdateThatCannotBeEndedStopsTheNext()
{
    QVERIFY(writeFile(app("data.bin.uTMP"), "new data", 0644));
    const auto entries = entriesOf({"data.bin"});
    QVERIFY(writeJournal({kEndedProcess, {}, {{entries[0], Change::replaces}}, {}}));
    QVERIFY(writeFile(app("data.bin.uBAK"), "old data", 0644));
    QVERIFY(writeContent(app("data.bin/inside"), "inside"));
    const QByteArray journal = contentOf(app(kJournal));
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}));

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.endsWith("corvella-upgrader: cannot install " + QFile::encodeName(app(kJournal)) +
                              ": an earlier update could not be ended; the program's next start tries again\n"),
             run.err.constData());
    QCOMPARE(listing(m_app), QStringList({kJournal + " 644", "corvella 755", "data.bin folder", "data.bin.uBAK 644"}));
    QCOMPARE(contentOf(app(kJournal)), journal);
    QTRY_COMPARE(started(), QStringList({"old", app("corvella")}));
}

// The upgrader was killed while it waited for the program, before it changed anything. The recovery at the program's
// next start removes the update's waiting files as they were verified, and nothing else: a file of the user's under the
// name of one of them stays as it is, as does any other waiting file.
void TestUpgrader::removesTheWaitingFilesOfAnUpgraderKilledWhileItWaits()
{
    QVERIFY(startOldVersion(m_program));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeFile(app("data.txt.uTMP"), "verified data", 0600));
    QVERIFY(writeFile(app("notes.txt.uTMP"), "my notes", 0600));
    QVERIFY(writeManifest({"corvella", "data.txt"},
                          corvella::platform::processWithId(std::uint64_t(m_program.processId()))));
    QProcess upgrader;
    startUpgrader(upgrader, {app("corvella"), QStringLiteral("+0")}, kLongWait);
    // Its journal is in place, and the name it was written under gone: the upgrader waits.
    QTRY_COMPARE(listing(m_app), QStringList({kJournal + " 600", "corvella 755", "corvella.uTMP 600",
                                              "data.txt.uTMP 600", "notes.txt.uTMP 600"}));
    upgrader.kill();
    QVERIFY(upgrader.waitForFinished());
    m_program.kill();
    QVERIFY(m_program.waitForFinished());
    QVERIFY(writeFile(app("data.txt.uTMP"), "my own data", 0600));

    QCOMPARE(corvella::upgrader::recoverReplacements(m_app.toStdString(), {}),
             corvella::upgrader::Recovery::NothingToDo);
    QCOMPARE(listing(m_app), QStringList({"corvella 755", "data.txt.uTMP 600", "notes.txt.uTMP 600"}));
    QCOMPARE(contentOf(app("data.txt.uTMP")), QByteArray("my own data"));
    QCOMPARE(contentOf(app("notes.txt.uTMP")), QByteArray("my notes"));
}

void TestUpgrader::backupsInTheWay_data()
{
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");
    const QString newVersion;
    QTest::newRow("the user's own") << QStringList{} << "corvella.uBAK" << 1
                                    << "cannot install @/corvella: its old version cannot be kept: @/corvella.uBAK is "
                                       "in the way: move or delete it, then update again"
                                    << QStringList({"corvella 755", "corvella.uBAK 644"});
    QTest::newRow("an earlier update's") << QStringList{"corvella"} << "corvella.uBAK" << 0 << newVersion
                                         << QStringList{"corvella 755"};
    // A folder cannot be removed as a file: it stands for a file held open elsewhere, as Windows keeps it.
    QTest::newRow("an earlier update's that cannot be removed, of another file")
        << QStringList{"data.bin"} << "data.bin.uBAK/" << 0 << newVersion
        << QStringList({kJournal + " 600", "corvella 755", "data.bin.uBAK folder"});
    QTest::newRow("an earlier update's that cannot be removed, in the way")
        << QStringList{"corvella"} << "corvella.uBAK/" << 1
        << "cannot install @/corvella: its old version cannot be kept: @/corvella.uBAK, left by an earlier update, "
           "cannot be removed: Is a directory"
        << QStringList({kJournal + " 600", "corvella 755", "corvella.uBAK folder"});
}

// A backup name in the way of the update is the user's file unless the folder's journal lists it as left over by an
// earlier update: only then is it removed, and while it cannot be, it blocks no update of another file and stays in
// the journal.
void TestUpgrader::backupsInTheWay()
{
    QFETCH(QStringList, recorded);
    QFETCH(QString, inTheWay);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    if (inTheWay.endsWith('/'))
        QVERIFY(writeContent(app(inTheWay + "kept"), "kept"));
    else
        QVERIFY(writeFile(app(inTheWay), "kept", 0644));
    std::vector<std::string> leftovers;
    for (const QString& name : recorded)
        leftovers.push_back(name.toStdString());
    if (!leftovers.empty())
        QVERIFY(writeJournal({kEndedProcess, {}, {}, leftovers}));
    QVERIFY(writeManifest({"corvella"}));

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.exitCode, exitCode);
    const QByteArray line = "corvella-upgrader: " + message.replace('@', m_app).toUtf8() + '\n';
    QVERIFY2(message.isEmpty() ? !run.err.contains("cannot install") : run.err.contains(line), run.err.constData());
    QCOMPARE(listing(m_app), left);
    QTRY_COMPARE(started(), QStringList({exitCode == 0 ? "new" : "old", app("corvella")}));
    if (!inTheWay.endsWith('/'))
        QCOMPARE(contentOf(app(inTheWay)), exitCode == 0 ? QByteArray("(unreadable)") : QByteArray("kept"));
    if (left.contains(kJournal + " 600")) {
        const std::optional<Journal> journal = corvella::upgrader::parseJournal(contentOf(app(kJournal)).toStdString());
        QVERIFY(journal);
        QCOMPARE(journal->files.size(), std::size_t(0));
        QCOMPARE(journal->leftovers, leftovers);
    }
}

// Two copies of the program may each have had an update downloaded: while one upgrader puts its files in place, the
// other waits for it; once it has waited as long as it may, it changes nothing of the folder, leaves the first one's
// journal as it is and the waiting files, which may be the first one's too.
void TestUpgrader::leavesAReplacementUnderWayAlone()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}));
    const QString journalPath = app(kJournal);
    const QByteArray journal =
        QByteArray::fromStdString(corvella::upgrader::journalText({corvella::platform::currentProcess(), {}, {}, {}}));
    QVERIFY(writeContent(journalPath, journal));

    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")}, "300");
    QCOMPARE(run.err, waitsForAnotherUpgrader(::getpid()) + "corvella-upgrader: cannot install " +
                          QFile::encodeName(journalPath) + ": another update is being put in place\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(listing(m_app), QStringList({kJournal + " 644", "corvella 755", "corvella.uTMP 600"}));
    QCOMPARE(contentOf(journalPath), journal);
    QTRY_COMPARE(started(), QStringList({"old", app("corvella")}));
}

// Two copies of the program took the same update: the second one's upgrader, started while the first one's waits for
// its program, waits for that upgrader, finds the file it would put in place there already, and starts its program on
// the new version too. It could not have had its own journal while the first one's was there.
void TestUpgrader::twoCopiesTakeTheSameUpdate()
{
    QVERIFY(startOldVersion(m_program));
    QVERIFY(writeFile(app("corvella.uTMP"), markerScript("new"), 0600));
    QVERIFY(writeManifest({"corvella"}, corvella::platform::processWithId(std::uint64_t(m_program.processId()))));
    QProcess first;
    startUpgrader(first, {app("corvella"), QStringLiteral("+0")}, kLongWait);
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY(exists(app(kJournal)));

    const QString secondRuntime = m_root->filePath(QStringLiteral("runtime2"));
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("runtime2")));
    QVERIFY(QFile::copy(m_upgrader, secondRuntime + QStringLiteral("/corvella-upgrader")));
    QVERIFY(writeContent(
        secondRuntime + QStringLiteral("/corvella-upgrader.manifest"),
        QByteArray::fromStdString(corvella::upgrader::manifestText({kEndedProcess, entriesOf({"corvella"})}))));
    QProcess second;
    startUpgrader(second, {app("corvella"), QStringLiteral("+0")}, kLongWait,
                  secondRuntime + QStringLiteral("/corvella-upgrader"));
    QVERIFY(second.waitForStarted());
    const QByteArray waits = waitsForAnotherUpgrader(first.processId());
    QByteArray said;
    QTRY_VERIFY((said += second.readAllStandardError()) == waits);

    m_program.kill();
    QVERIFY(m_program.waitForFinished());
    ProcessRun run = finish(first);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    run = finish(second);
    QCOMPARE(said + run.err, waits);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(listing(m_app), QStringList{"corvella 755"});
    QTRY_COMPARE(started(), QStringList({"new", app("corvella")}));
    QCOMPARE(outcome(), Outcome{});
    QCOMPARE(corvella::upgrader::parseOutcome(
                 contentOf(secondRuntime + QStringLiteral("/corvella-upgrader.outcome")).toStdString()),
             Outcome{});
}

// The new version is a script without a "#!" line: the system will not run it, and a shell must not either. The start
// fails with the system's reason only when nothing ran it.
void TestUpgrader::neverStartsTheTargetThroughAShell()
{
    QVERIFY(writeFile(app("corvella"), markerScript("old"), 0755));
    QByteArray withoutInterpreter = markerScript("new");
    withoutInterpreter.remove(0, withoutInterpreter.indexOf('\n') + 1);
    QVERIFY(writeFile(app("corvella.uTMP"), withoutInterpreter, 0600));
    QVERIFY(writeManifest({"corvella"}));
    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.err,
             "corvella-upgrader: cannot start " + QFile::encodeName(app("corvella")) + ": Exec format error\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(listing(m_app), QStringList{"corvella 755"});
}

// The restarted program goes on until the test lets it end (or ten seconds pass); the upgrader must be gone before.
void TestUpgrader::doesNotWaitForTheRestartedProgram()
{
    const QByteArray go = QFile::encodeName(m_root->filePath("go"));
    const QByteArray waitForGo =
        "i=0; while [ ! -e '" + go + "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done";
    QVERIFY(writeFile(app("corvella"), markerScript("same", waitForGo), 0755));
    QVERIFY(writeManifest({}));
    const ProcessRun run = runUpgrader({app("corvella"), QStringLiteral("+0")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!exists(m_marker));
    QVERIFY(writeFile(QString::fromLocal8Bit(go), {}, 0600));
    QTRY_COMPARE(started(), QStringList({"same", app("corvella")}));
}

void TestUpgrader::runsTheSetup_data()
{
    QTest::addColumn<QString>("setupName");
    QTest::addColumn<QString>("finalName");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("downloaded setup") << "update_install_Corvella_0.exe.uTMP"
                                      << "update_install_Corvella_0.exe" << 0 << 0 << QString();
    QTest::newRow("setup that fails")
        << "update_install_Corvella_0.exe.uTMP"
        << "update_install_Corvella_0.exe" << 4 << 1
        << "corvella-upgrader: cannot run the setup @/update_install_Corvella_0.exe: it ended with exit status 4\n";
    QTest::newRow("name without .uTMP") << "setup.sh"
                                        << "setup.sh" << 0 << 0 << QString();
}

// The setup takes a while before it writes the marker: the marker is there when the upgrader ends only if the upgrader
// waited. It was downloaded for its owner only (0600) and runs only if the upgrader makes it executable.
void TestUpgrader::runsTheSetup()
{
    QFETCH(QString, setupName);
    QFETCH(QString, finalName);
    QFETCH(int, status);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(writeFile(app(setupName), markerScript("setup", "sleep 0.3", status), 0600));
    QVERIFY(writeManifest(setupName == finalName ? QStringList{} : QStringList{finalName}));
    const ProcessRun run = runUpgrader({app(setupName), QStringLiteral("+/VERYSILENT /NORESTART1")});
    QCOMPARE(run.err, QFile::encodeName(message.replace('@', m_app)));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(started(), QStringList({"setup", app(finalName), "/VERYSILENT", "/NORESTART"}));
    QCOMPARE(listing(m_app), QStringList{});
}

// The setup replaces the program's files: while the program that asked for it runs, it does not start.
void TestUpgrader::runsTheSetupOnlyOnceTheProgramHasEnded()
{
    QVERIFY(startOldVersion(m_program));
    // Run before the program ended, the setup would fail.
    QVERIFY(writeFile(app("setup.uTMP"), markerScript("setup", exitUnlessEnded(m_program)), 0600));
    QVERIFY(writeManifest({"setup"}, corvella::platform::processWithId(std::uint64_t(m_program.processId()))));
    QProcess upgrader;
    startUpgrader(upgrader, {app("setup.uTMP"), QStringLiteral("+1")}, kLongWait);
    QVERIFY(upgrader.waitForStarted());
    QTRY_VERIFY(!exists(m_manifest));
    QVERIFY(!exists(m_marker));

    m_program.kill();
    QVERIFY(m_program.waitForFinished());
    const ProcessRun run = finish(upgrader);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(started(), QStringList({"setup", app("setup")}));
    QCOMPARE(outcome(), Outcome{});
}

// What the program writes, the upgrader reads as written; a text that is not one is refused whole.
void TestUpgrader::contractTextsReadBack()
{
    using namespace corvella::upgrader;
    const ManifestEntry file{"corvella", 12, std::string(64, 'a')};
    const Manifest manifest{{4321, 99}, {file, {"data.bin", 0, std::string(64, 'b')}}};
    std::string problem;
    QCOMPARE(parseManifest(manifestText(manifest), problem), manifest);
    const Outcome failure{Outcome::Kind::FileNotInstalled, "/app/new\nline", "No space left on device", 0};
    QCOMPARE(parseOutcome(outcomeText(failure)), (Outcome{failure.kind, "/app/new?line", failure.reason, 0}));
    const ManifestEntry added{"new.txt", 3, std::string(64, 'c')};
    const Journal journal{{1, 2},
                          {},
                          {{file, JournalEntry::Change::replaces},
                           {added, JournalEntry::Change::adds},
                           {file, JournalEntry::Change::waits}},
                          {"data.bin"}};
    QCOMPARE(parseJournal(journalText(journal)), journal);
    // An earlier version kept the journal beside it, naming the folder.
    const std::string beside = "corvella update journal 1\nupgrader 1 2\nfolder /my apps\nreplace " + entryLine(file) +
                               "\nadd " + entryLine(added) + "\n";
    QCOMPARE(parseJournal(beside), (Journal{{1, 2}, "/my apps", {journal.files[0], journal.files[1]}, {}}));
    for (const std::string& text :
         {std::string("corvella update journal 1\nupgrader 1 2\nfolder /a\rb\n"),
          "corvella update journal 1\nupgrader 1 2\nfolder /a\nwait " + entryLine(file) + "\n",
          std::string("corvella update journal 2\nupgrader 1 2\nleftover ../corvella\n"),
          "corvella update journal 2\nupgrader 1 2\nfolder /a\nadd " + entryLine(file) + "\n"})
        QVERIFY2(!parseJournal(text), text.c_str());

    const std::string digest(64, 'a');
    for (const std::string& text : {std::string("corvella update manifest 1\nprogram 1 2\n"),
                                    "corvella update manifest 2\n" + digest + " 12 corvella\n",
                                    "corvella update manifest 2\nprogram 1 2\n" + digest + " 012 corvella\n",
                                    "corvella update manifest 2\nprogram 1 2\n" + digest + " 12 ../corvella\n",
                                    "corvella update manifest 2\nprogram 1 2\n" + digest + " 12 corvella"})
        QVERIFY2(!parseManifest(text, problem), text.c_str());
    for (const std::string& text : {outcomeText(failure).substr(1), std::string("corvella update outcome 1\nkind "
                                                                                "lost\nfile \nreason \nwaited 0\n")})
        QVERIFY2(!parseOutcome(text), text.c_str());
}

void TestUpgrader::updateFileNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("taken");
    for (const char* name :
         {"corvella", "data.bin", "update_install_Corvella_0.exe", "Liste \xc3\xa4 1.txt", "a.uTMPx"})
        QTest::newRow(name) << QByteArray(name) << true;
    for (const char* name : {"", ".", "..", ".hidden", "dir/", "dir/inner.txt", "sub\\..\\..\\outside.txt",
                             "sub\\inner.txt", "C:outside.txt", "x.uTMP", "X.UTMP", "corvella.uBAK", "name.", "name ",
                             "a\nb", "a\tb", "corvella-upgrader", "Corvella-Upgrader.Journal"})
        QTest::newRow(name) << QByteArray(name) << false;
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << false;
}

// One rule for the names of an update's files, wherever they are read.
void TestUpgrader::updateFileNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, taken);
    QCOMPARE(corvella::upgrader::isUpdateFileName(name.toStdString()), taken);
}

QTEST_GUILESS_MAIN(TestUpgrader)
#include "TestUpgrader.moc"
