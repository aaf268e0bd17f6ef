/*
 * Drives TauAutoUpgrader end to end against a local web server whose update info files are written
 * in initTestCase, with ScriptedUpgradeWindows answering every window and recordEvents turning
 * each engine callback into a line of text. init gives each test a fresh temporary machine with
 * program, common and runtime folders, and points XDG_RUNTIME_DIR at the last. Most tests prepare
 * an engine, call CheckUpdate and wait until Busy turns false. They then compare the event lines,
 * the message texts with the runtime path masked, and the files the engine stored and left behind.
 * Signed cases use UpdateSigner keys; the others pass an empty key.
 */
#include "config/BuildConfig.h"
#include "contract/UpgradeContract.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/network/Online.h"
#include "platform/system/HiddenWorkFiles.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"
#include "support/LoopbackPort.h"
#include "support/NginxServer.h"
#include "support/ScriptedHttpServer.h"
#include "support/ScriptedUpgradeWindows.h"
#include "support/UpdateSigner.h"
#include "update/AutoUpgrader.h"
#include "upgrader/Journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace corvella;

namespace {

// The time NginxServer gives the files it serves, unless told otherwise.
constexpr qint64 kServerFileTime = 1700000000;
// Its 18 bytes are the size that every "FileStart corvella 18" line expects.
const QByteArray programV2 = "#!/bin/sh\necho v2\n";
// 21 bytes, as in "FileStart setup.bin 21".
const QByteArray setupProgram = "#!/bin/sh\necho setup\n";
const QByteArray readme = "Read me";
// 2000 bytes against the 1000-byte local other.dat the tests write, so a size comparison fetches
// it.
const QByteArray otherData(2000, 'o');
// The server's same-size.dat has as many bytes, all 'n', so only a digest comparison tells it from
// the local copy.
const QByteArray sameSizeData(1000, 's');

// The computer is online or not, as the test says; it counts how often it was asked.
class FixedNetworkState final : public platform::NetworkState
{
public:
    explicit FixedNetworkState(bool online) : m_online(online) {}
    void setOnline(bool online) { m_online = online; }
    bool isOnline() const override
    {
        // Mutable, so the const isOnline can count queries; timedCheckIsSilent reads the count to
        // know the timer fired while offline.
        ++m_asked;
        return m_online;
    }
    int asked() const { return m_asked; }

private:
    bool m_online;
    mutable int m_asked = 0;
    Override m_override{*this};
};

// An engine as the program makes it: the installed build 1.114, compared by number, checking `address` for the
// product the program named Corvella is looked up by.
void prepare(TauAutoUpgrader& engine, TauAutoUpgraderShowMessages shown, const QByteArray& publicKey,
             const QString& address)
{
    // byNumber makes the comparison numeric, so info files with 1.0 or 1.114 count as no update
    // while 2.0 counts as newer.
    engine.VersionControl = TauAutoUpgraderVersionControl::byNumber;
    engine.VersionNumber = QStringLiteral("1.114");
    engine.setProductTitle(QStringLiteral("corvella"));
    engine.ShowMessages = shown;
    // An empty key gives a build without a key, which reads unsigned info files.
    engine.setUpdatePublicKey(publicKey);
    engine.setInfoFileURL(address);
}

// Everything the engine told, in order, as "Event detail".
void recordEvents(TauAutoUpgrader& engine, QStringList& events)
{
    // The list is captured by reference, so it must stay alive while the engine can still call
    // back.
    engine.OnBeginUpgrade = [&events](const QString& message, TacUpgradeMethod method, const QStringList& files,
                                      bool&) {
        // For example, method 0 with one file and the message Faster splits gives "BeginUpgrade 0
        // 1 files: Faster splits".
        events << QStringLiteral("BeginUpgrade %1 %2 files: %3").arg(int(method)).arg(files.size()).arg(message);
    };
    engine.OnEndUpgrade = [&events] { events << QStringLiteral("EndUpgrade"); };
    engine.OnLaterUpgrade = [&events] { events << QStringLiteral("LaterUpgrade"); };
    // A canUpgrade of false, as for a file the engine skips, appends " skip", as in "FileStart
    // same-size.dat 1000 skip".
    engine.OnFileStart = [&events](const QString& url, qint64 size, const QDateTime&, bool& canUpgrade) {
        events
            << QStringLiteral("FileStart %1 %2%3").arg(FileNameFromURL(url)).arg(size).arg(canUpgrade ? "" : " skip");
    };
    engine.OnFileDone = [&events](const QString& fileName) {
        // Only the base name is kept, for example corvella.uTMP, so the lines do not depend on the
        // temporary machine path.
        events << QStringLiteral("FileDone ") + QFileInfo(fileName).fileName();
    };
    engine.OnDoOwnCloseAppMethod = [&events] { events << QStringLiteral("CloseApp"); };
    engine.OnAborted = [&events] { events << QStringLiteral("Aborted"); };
    engine.OnConnLost = [&events] { events << QStringLiteral("ConnLost"); };
    engine.OnHostUnreachable = [&events](const QString&, const QString& host) {
        events << QStringLiteral("HostUnreachable ") + host;
    };
    engine.OnNoUpdateAvailable = [&events] { events << QStringLiteral("NoUpdateAvailable"); };
    engine.OnNoInfoFile = [&events] { events << QStringLiteral("NoInfoFile"); };
    // The status is the HTTP code, as in "LostFile missing.dat 404".
    engine.OnLostFile = [&events](const QString& url, int status, bool&) {
        events << QStringLiteral("LostFile %1 %2").arg(FileNameFromURL(url)).arg(status);
    };
    engine.OnPasswordRequest = [&events](const QString& realm, bool&) {
        events << QStringLiteral("PasswordRequest ") + realm;
    };
}

} // namespace

class TestAutoUpgrader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void fileNames_data();
    void fileNames();
    void checks_data();
    void checks();
    void signedUpdates_data();
    void signedUpdates();
    void signedRefusalsAtStartUpAreSilent_data();
    void signedRefusalsAtStartUpAreSilent();
    void buildKeys_data();
    void buildKeys();
    void checkWhileBusyStartsNothing();
    void unwritableFolderStopsBeforeDownloading();
    void unreplaceableFileStopsBeforeDownloading_data();
    void unreplaceableFileStopsBeforeDownloading();
    void othersWaitingFileIsLeftAlone_data();
    void othersWaitingFileIsLeftAlone();
    void freedMidDownloadLeavesNothing();
    void wizardOutlivingTheEngineAbortsNothing();
    void noCheckStartsUnderAMessage();
    void abandonedDownloadsGoAtStart();
    void upgradeOutcomeToldOnceAtStart_data();
    void upgradeOutcomeToldOnceAtStart();
    void replacementCutShortUndoneAtStart();
    void timedCheckIsSilent();
    void restartParameters();

private:
    QString url(const QString& path) const { return m_nginx.url(path); }

    // Notes each file the engine stores as it is stored, with the events.
    void keepStoredFiles(TauAutoUpgrader& engine, QStringList& events);
    // The files stored were those given as "folder/name=source", each with the bytes and the date of the file the
    // server serves as source. None is left on the machine, nor a download under the engine's private name: without an
    // upgrader to install them, every update ends with its files discarded.
    void checkStoredFiles(const QStringList& files);
    // The texts of the message boxes shown, the machine's runtime folder written "<runtime>".
    QStringList shownTexts(ScriptedUpgradeWindows& windows) const;

    // A stored file's bytes and date as they were when the engine stored it.
    struct StoredFile
    {
        QByteArray content;
        QDateTime modified;
    };
    // Filled by keepStoredFiles and cleared by init, keyed by the path relative to the machine
    // folder, such as program/corvella.uTMP.
    QMap<QString, StoredFile> m_stored;
    NginxServer m_nginx;
    UpdateSigner m_signer;
    // A second key pair: its signatures must be refused by an engine given m_signer's public key.
    UpdateSigner m_otherSigner;
    // m_root holds every machine folder for the whole run, while m_machine is replaced for each
    // test in init.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_machine;
    // Serves any file cut short: its answer announces 1000 bytes and ends after 100.
    ScriptedHttpServer m_cutServer{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'c'), true};
};

void TestAutoUpgrader::initTestCase()
{
    QString why;
    // Stops the whole run with the server's reason if it cannot start.
    QVERIFY2(m_nginx.start(why), qPrintable(why));
    // The user and password that the scripted password answers and ScriptedUpgradeWindows' user
    // name must match.
    QVERIFY(m_nginx.setUser("distributor", "s3cret"));
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    // Fixes the wizard language, so the message texts the tests compare are the English ones.
    SetWizardLanguage(wlEnglish);

    // Builds an unsigned info file: a title line, #version, the given entries, then the Faster
    // splits message that the BeginUpgrade lines expect.
    const auto info = [this](const QByteArray& version, const QByteArray& entries) {
        return "Corvella update\r\n#version=" + version + "\r\n" + entries + "#message={Faster splits}\r\n";
    };
    // The #url entry naming the new program, shared by most files below.
    const QByteArray self = "#url=" + url("v2/corvella").toUtf8() + "\r\n";
    QVERIFY(m_nginx.putFile("v2/corvella", programV2));
    QVERIFY(m_nginx.putFile("v2/setup.bin", setupProgram));
    QVERIFY(m_nginx.putFile("v2/readme.txt", readme));
    // Same length as the local same-size.dat but with other bytes, so a size comparison skips it
    // while a digest comparison fetches it.
    QVERIFY(m_nginx.putFile("v2/same-size.dat", QByteArray(sameSizeData.size(), 'n')));
    QVERIFY(m_nginx.putFile("v2/other.dat", otherData));
    QVERIFY(m_nginx.putFile("older.ini", info("1.0", self)));
    QVERIFY(m_nginx.putFile("same.ini", info("1.114", self)));
    // Newer, but with no #url entry; the checks expect this to count as no update.
    QVERIFY(m_nginx.putFile("no-url.ini", info("2.0", "")));
    QVERIFY(m_nginx.putFile("self.ini", info("2.0", self)));
    // Under private/, where the checks expect a password request before the info file is read.
    QVERIFY(m_nginx.putFile("private/self.ini", info("2.0", self)));
    QVERIFY(m_nginx.putFile("private/v2/corvella", programV2));
    // Here the info file is open but the program file lies under private/, so the password is
    // asked during the download.
    QVERIFY(m_nginx.putFile("private-file.ini", info("2.0", "#url=" + url("private/v2/corvella").toUtf8() + "\r\n")));
    // #url0 names a file the server does not have, which yields a 404 LostFile.
    QVERIFY(m_nginx.putFile("lost.ini", info("2.0", self + "#url0=" + url("v2/missing.dat").toUtf8() + "\r\n")));
    QVERIFY(m_nginx.putFile("browser.ini", info("2.0", "#method=2\r\n#url=corvella.example/download\r\n")));
    // #method=1: an external setup plus a second file, both expected in the common folder under
    // numbered install names.
    QVERIFY(m_nginx.putFile("setup.ini", info("2.0", "#method=1\r\n#url=" + url("v2/setup.bin").toUtf8() +
                                                         "\r\n#url0=" + url("v2/readme.txt").toUtf8() + "\r\n")));
    // #url3 follows #url0 with no #url1 or #url2 between them, yet the checks expect three files.
    QVERIFY(m_nginx.putFile("sizes.ini", info("2.0", self + "#url0=" + url("v2/same-size.dat").toUtf8() +
                                                         "\r\n#url3=" + url("v2/other.dat").toUtf8() + "\r\n")));
    // The names .. and .profile are expected to be refused as unsafe before any download.
    QVERIFY(m_nginx.putFile("unsafe.ini", info("2.0", "#url=" + url("v2/..").toUtf8() + "\r\n")));
    QVERIFY(m_nginx.putFile("hidden.ini", info("2.0", "#url=" + url("v2/.profile").toUtf8() + "\r\n")));
    // Points at m_cutServer, whose answer ends before its announced length.
    QVERIFY(m_nginx.putFile("cut.ini", info("2.0", "#url=" + m_cutServer.url("corvella").toUtf8() + "\r\n")));
    // A loopback port with no listener, for a host that refuses the connection.
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/corvella").arg(unusedLoopbackPort());
    QVERIFY(m_nginx.putFile("gone.ini", info("2.0", "#url=" + nobody.toUtf8() + "\r\n")));
}

// Each check starts on a machine of its own: the program's folder, the all-users data folder and the private
// runtime folder the upgrader is written to.
void TestAutoUpgrader::init()
{
    // XXXXXX makes each test's machine a new folder under m_root; the folder held before is
    // removed as the unique_ptr is replaced.
    m_machine = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("machine-XXXXXX")));
    QVERIFY(m_machine->isValid());
    QVERIFY(QDir(m_machine->path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(m_machine->path()).mkpath(QStringLiteral("common")));
    QVERIFY(QDir(m_machine->path()).mkpath(QStringLiteral("runtime")));
    // Owner-only permissions, as a private runtime folder has.
    QVERIFY(QFile::setPermissions(m_machine->filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Redirects the runtime folder into the temporary machine, where the upgrader outcome file and
    // the masked message paths are looked for.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_machine->filePath(QStringLiteral("runtime"))));
    // Stored files from the previous test would otherwise count in checkStoredFiles.
    m_stored.clear();
}

void TestAutoUpgrader::fileNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    QTest::newRow("path") << "http://host/dir/corvella"
                          << "corvella";
    // The expected names show that '?', '\\' and ':' each end a name as '/' does: only the text
    // after the last one is kept, here x=1.
    QTest::newRow("query") << "http://host/setup.exe?x=1"
                           << "x=1";
    QTest::newRow("backslash") << "http://host/a\\b.dat"
                               << "b.dat";
    QTest::newRow("colon") << "http://host/c:d.dat"
                           << "d.dat";
    // A trailing slash leaves an empty name.
    QTest::newRow("folder") << "http://host/dir/"
                            << "";
}

void TestAutoUpgrader::fileNames()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(FileNameFromURL(url), name);
}

void TestAutoUpgrader::checks_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("messages");
    // Files left on the machine, as "folder/name=source", where source names the file on the server.
    QTest::addColumn<QStringList>("files");

    // shownTexts writes the runtime folder's path this way, so the expectations need not know the
    // temporary path.
    const QString runtime = QStringLiteral("<runtime>");
    // This test carries no upgrader: every completed download ends there, before the update is announced as ending.
    const QString noUpgrader = FmtLoadMsg(32, {runtime});
    // Method 0, one file and the info file's message, the first event of most rows.
    const QString begin = QStringLiteral("BeginUpgrade 0 1 files: Faster splits");
    const QString realm = QStringLiteral("PasswordRequest ") + NginxServer::kRealm;
    // A broken transfer is told with its reason.
    const QString connectionLost = LoadMsg(30) + QStringLiteral("\r\rConnection closed");
    // Stored, and then discarded with the update.
    const QStringList storedFirst{"program/corvella.uTMP=v2/corvella"};

    // Each scenario runs twice, with kAllShowMessages and with only mAskUpgrade as at start-up,
    // and the row name tells which.
    for (const bool showAll : {false, true}) {
        const auto row = [showAll](const char* name) {
            return &QTest::newRow(qPrintable(QString::fromLatin1(name) + (showAll ? ", all messages" : ", start-up")));
        };
        // Messages are expected only when every message may be shown; the start-up variant expects
        // none.
        const auto message = [showAll](const QString& text) { return showAll ? QStringList{text} : QStringList{}; };
        *row("older version") << "older.ini" << showAll << QStringList{} << QStringList{"NoUpdateAvailable"}
                              << message(LoadMsg(24)) << QStringList{};
        *row("same version") << "same.ini" << showAll << QStringList{} << QStringList{"NoUpdateAvailable"}
                             << message(LoadMsg(24)) << QStringList{};
        *row("newer without address") << "no-url.ini" << showAll << QStringList{} << QStringList{"NoUpdateAvailable"}
                                      << message(LoadMsg(24)) << QStringList{};
        *row("no info file") << "missing.ini" << showAll << QStringList{} << QStringList{"NoInfoFile"}
                             << message(LoadMsg(25)) << QStringList{};
        *row("no answer") << "<closed>" << showAll << QStringList{} << QStringList{"HostUnreachable 127.0.0.1"}
                          << message(FmtLoadMsg(26, {"127.0.0.1"})) << QStringList{};
        *row("info file broken") << "<cut>" << showAll << QStringList{} << QStringList{"ConnLost"}
                                 << message(connectionLost) << QStringList{};
        *row("newer, later") << "self.ini" << showAll << QStringList{"ask:later"} << QStringList{begin, "LaterUpgrade"}
                             << QStringList{} << QStringList{};
        *row("newer, installed") << "self.ini" << showAll << QStringList{}
                                 << QStringList{begin, "FileStart corvella 18", "FileDone corvella.uTMP"}
                                 << QStringList{noUpgrader} << QStringList{"program/corvella.uTMP=v2/corvella"};
        *row("aborted on the finished page")
            << "self.ini" << showAll << QStringList{"wizard:abort"}
            << QStringList{begin, "FileStart corvella 18", "FileDone corvella.uTMP", "Aborted"} << QStringList{}
            << storedFirst;
        // Only the user's OK goes on to the upgrader; the program told to end meanwhile is no OK.
        *row("ended on the finished page")
            << "self.ini" << showAll << QStringList{"wizard:quit"}
            << QStringList{begin, "FileStart corvella 18", "FileDone corvella.uTMP", "Aborted"} << QStringList{}
            << storedFirst;
        *row("redirected to the browser")
            << "browser.ini" << showAll << QStringList{} << QStringList{"BeginUpgrade 2 1 files: Faster splits"}
            << QStringList{} << QStringList{};
        *row("external setup") << "setup.ini" << showAll << QStringList{}
                               << QStringList{"BeginUpgrade 1 2 files: Faster splits", "FileStart setup.bin 21",
                                              "FileDone update_install_Corvella_0.exe.uTMP", "FileStart readme.txt 7",
                                              "FileDone update_install_Corvella_1.exe.uTMP"}
                               << QStringList{noUpgrader}
                               << QStringList{
                                      "common/Corvella/update/update_install_Corvella_0.exe.uTMP=v2/setup.bin",
                                      "common/Corvella/update/update_install_Corvella_1.exe.uTMP=v2/readme.txt"};
        // Once the user has said Yes, whatever stops the update is told, whichever messages the check may show.
        *row("unsafe file name") << "unsafe.ini" << showAll << QStringList{} << QStringList{begin, "Aborted"}
                                 << QStringList{FmtLoadMsg(msgUnsafeFileName, {".."})} << QStringList{};
        *row("update file broken") << "cut.ini" << showAll << QStringList{}
                                   << QStringList{begin, "FileStart corvella 1000", "ConnLost"}
                                   << QStringList{FmtLoadMsg(msgFileNotDownloaded, {"corvella", "Connection closed"})}
                                   << QStringList{};
        *row("update server gone") << "gone.ini" << showAll << QStringList{}
                                   << QStringList{begin, "HostUnreachable 127.0.0.1"}
                                   << QStringList{FmtLoadMsg(26, {"127.0.0.1"})} << QStringList{};
        *row("hidden file name") << "hidden.ini" << showAll << QStringList{} << QStringList{begin, "Aborted"}
                                 << QStringList{FmtLoadMsg(msgUnsafeFileName, {".profile"})} << QStringList{};
        *row("password on an update file")
            << "private-file.ini" << showAll << QStringList{"password:s3cret"}
            << QStringList{begin, realm, "FileStart corvella 18", "FileDone corvella.uTMP"} << QStringList{noUpgrader}
            << QStringList{"program/corvella.uTMP=private/v2/corvella"};
    }
    const QString lostBegin = QStringLiteral("BeginUpgrade 0 2 files: Faster splits");
    // lost:yes skips the missing file, so the update reaches the upgrader message with corvella
    // still counted as stored.
    QTest::newRow("lost file skipped") << "lost.ini" << true << QStringList{"lost:yes"}
                                       << QStringList{lostBegin, "FileStart corvella 18", "FileDone corvella.uTMP",
                                                      "LostFile missing.dat 404"}
                                       << QStringList{FmtLoadMsg(28, {"missing.dat"}), noUpgrader}
                                       << QStringList{"program/corvella.uTMP=v2/corvella"};
    // lost:no aborts the update, and the file stored before it is discarded.
    QTest::newRow("lost file not skipped") << "lost.ini" << true << QStringList{"lost:no"}
                                           << QStringList{lostBegin, "FileStart corvella 18", "FileDone corvella.uTMP",
                                                          "LostFile missing.dat 404", "Aborted"}
                                           << QStringList{FmtLoadMsg(28, {"missing.dat"})} << storedFirst;
    // The start-up message set, yet the missing-file message is still expected, because it comes
    // after the user has agreed to update.
    QTest::newRow("lost file at start-up") << "lost.ini" << false << QStringList{"lost:no"}
                                           << QStringList{lostBegin, "FileStart corvella 18", "FileDone corvella.uTMP",
                                                          "LostFile missing.dat 404", "Aborted"}
                                           << QStringList{FmtLoadMsg(28, {"missing.dat"})} << storedFirst;
    // The password request comes before BeginUpgrade here, because the info file itself is
    // protected.
    QTest::newRow("password right") << "private/self.ini" << true << QStringList{"password:s3cret"}
                                    << QStringList{realm, begin, "FileStart corvella 18", "FileDone corvella.uTMP"}
                                    << QStringList{noUpgrader} << QStringList{"program/corvella.uTMP=v2/corvella"};
    // Each wrong password brings the request back; cancelling the second window aborts with no
    // message.
    QTest::newRow("password wrong, then cancelled")
        << "private/self.ini" << true << QStringList{"password:wrong", "password:cancel"}
        << QStringList{realm, realm, "Aborted"} << QStringList{} << QStringList{};
    // At start-up the protected info file is given up without a window and counts as NoInfoFile.
    QTest::newRow("password at start-up: no window")
        << "private/self.ini" << false << QStringList{} << QStringList{realm, "NoInfoFile"} << QStringList{}
        << QStringList{};
    // Under mfuOnlyIfSizeDifferent, same-size.dat (1000 bytes, like the local copy) is skipped,
    // while other.dat (2000 against 1000) is fetched.
    QTest::newRow("only files of another size")
        << "sizes.ini" << true << QStringList{}
        << QStringList{"BeginUpgrade 0 3 files: Faster splits", "FileStart corvella 18",    "FileDone corvella.uTMP",
                       "FileStart same-size.dat 1000 skip",     "FileStart other.dat 2000", "FileDone other.dat.uTMP"}
        << QStringList{noUpgrader}
        << QStringList{"program/corvella.uTMP=v2/corvella", "program/other.dat.uTMP=v2/other.dat"};
}

void TestAutoUpgrader::checks()
{
    QFETCH(QString, info);
    QFETCH(bool, showAll);
    QFETCH(QStringList, script);
    QFETCH(QStringList, events);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, files);

    const QString program = m_machine->filePath(QStringLiteral("program"));
    // The installed program, and local files the size test looks at.
    QVERIFY(writeContent(program + QStringLiteral("/corvella"), "#!/bin/sh\necho v1\n"));
    QVERIFY(writeContent(program + QStringLiteral("/same-size.dat"), sameSizeData));
    QVERIFY(writeContent(program + QStringLiteral("/other.dat"), sameSizeData));
    // These point the engine at the machine's program file and common folder for this test, where
    // the expected stored files lie.
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    SystemFolderAt systemFolder(m_machine->filePath(QStringLiteral("common")));
    ScriptedUpgradeWindows windows(script);
    // Made only for <cut>; the unique_ptr keeps that server alive until the engine is done.
    std::unique_ptr<ScriptedHttpServer> scripted;
    QString address = url(info);
    // <closed> and <cut> are not server files: one uses a port with no listener, the other a
    // server that announces 100 bytes, sends 10 and closes.
    if (info == QLatin1String("<closed>")) {
        address = QStringLiteral("http://127.0.0.1:%1/corvella.ini").arg(unusedLoopbackPort());
    } else if (info == QLatin1String("<cut>")) {
        scripted =
            std::make_unique<ScriptedHttpServer>("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n#version=2", true);
        address = scripted->url(QStringLiteral("corvella.ini"));
    }

    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    // Must come after recordEvents, because it replaces the OnFileDone that recordEvents set with
    // one that also notes the stored file.
    keepStoredFiles(engine, recorded);
    // These checks read info files as they were before signatures: a build without a key.
    prepare(engine, showAll ? kAllShowMessages : TauAutoUpgraderShowMessages(mAskUpgrade), {}, address);
    engine.MiscFilesUpgrade = TacMiscFilesUpgradeBehavior::mfuOnlyIfSizeDifferent;
    QVERIFY(engine.CheckUpdate());
    // QTRY_VERIFY keeps the event loop turning while it waits, so the engine's network work can
    // progress.
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    // Joined with newlines, so a mismatch prints both sequences as readable text.
    QCOMPARE(recorded.join(QLatin1Char('\n')), events.join(QLatin1Char('\n')));
    QCOMPARE(shownTexts(windows), messages);
    QCOMPARE(windows.opened, info == QLatin1String("browser.ini")
                                 ? QList<std::string>{"http://corvella.example/download"}
                                 : QList<std::string>{});

    checkStoredFiles(files);
    // The wizard saw the last file it fetched complete, and the whole update complete when every file was fetched.
    if (messages.contains(FmtLoadMsg(32, {QStringLiteral("<runtime>")}))) {
        QCOMPARE(windows.lastProgress.first, 100);
        if (!events.join(QLatin1Char(' ')).contains(QLatin1String("LostFile")))
            QCOMPARE(windows.lastProgress.second, 100);
    }
}

void TestAutoUpgrader::keepStoredFiles(TauAutoUpgrader& engine, QStringList& events)
{
    engine.OnFileDone = [this, &events](const QString& fileName) {
        events << QStringLiteral("FileDone ") + QFileInfo(fileName).fileName();
        // Reads the bytes and the date at the moment of the callback, because by the end of the
        // check the update has discarded them.
        m_stored.insert(QDir(m_machine->path()).relativeFilePath(fileName),
                        {contentOf(fileName), QFileInfo(fileName).lastModified().toUTC()});
    };
}

void TestAutoUpgrader::checkStoredFiles(const QStringList& files)
{
    QStringList expectedNames;
    for (const QString& file : files) {
        // Splits "folder/name=source" at '=': the part before is the stored path, the part after
        // is the path on the server.
        const QString name = file.section(QLatin1Char('='), 0, 0);
        expectedNames << name;
        // value() gives an empty StoredFile for a name never stored, so the content comparison
        // fails for it.
        const StoredFile stored = m_stored.value(name);
        QCOMPARE(stored.content,
                 contentOf(m_nginx.documentRoot() + QLatin1Char('/') + file.section(QLatin1Char('='), 1)));
        // The server's date, as the server's copy has it.
        QCOMPARE(stored.modified, QDateTime::fromSecsSinceEpoch(kServerFileTime, Qt::UTC));
    }
    // QMap keys come sorted, so sorting the expected names makes the comparison independent of row
    // order.
    expectedNames.sort();
    QCOMPARE(m_stored.keys(), expectedNames);
    QStringList left;
    // Searches the whole machine, hidden files included, for anything ending in the waiting suffix
    // or starting with .corvella-, the name a download in progress carries.
    QDirIterator found(
        m_machine->path(),
        {QLatin1Char('*') + QString::fromLatin1(upgrader::kWaitingSuffix), QStringLiteral(".corvella-*")},
        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        left << QDir(m_machine->path()).relativeFilePath(found.next());
    QCOMPARE(left, QStringList{});
}

void TestAutoUpgrader::signedUpdates_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("files");

    // The two file entries and the message that the signed rows share.
    const QByteArray files = "#url=" + url("v2/corvella").toUtf8() + "\r\n#url0=" + url("v2/other.dat").toUtf8() +
                             "\r\n#message={Faster splits}\r\n";
    const QByteArray entries = "Corvella update\r\n#version=2.0\r\n#product=Corvella\r\n" + files;
    // A digest and a size for each file key, since the signed rows need both.
    const QByteArray digests =
        UpdateSigner::proofEntries("url", programV2) + UpdateSigner::proofEntries("url0", otherData);
    const QByteArray good = m_signer.signedInfo(entries + digests);
    QByteArray oneByteChanged = good;
    // Changes bytes after signing, so the signature no longer matches.
    oneByteChanged.replace("#version=2.0", "#version=3.0");
    const QString begin = QStringLiteral("BeginUpgrade 0 2 files: Faster splits");
    const QStringList firstStored{begin, "FileStart corvella 18", "FileDone corvella.uTMP"};
    const QStringList storedFirst{"program/corvella.uTMP=v2/corvella"};

    QTest::newRow("signed, files as announced")
        << good << (firstStored + QStringList{"FileStart other.dat 2000", "FileDone other.dat.uTMP"})
        << QStringList{FmtLoadMsg(32, {QStringLiteral("<runtime>")})}
        << QStringList{"program/corvella.uTMP=v2/corvella", "program/other.dat.uTMP=v2/other.dat"};
    // Every refused info file is expected to end as NoInfoFile with the single not-verified
    // message.
    const QStringList refused{"NoInfoFile"};
    const QStringList notVerified{LoadMsg(33)};
    QTest::newRow("unsigned") << entries + digests << refused << notVerified << QStringList{};
    QTest::newRow("one byte changed") << oneByteChanged << refused << notVerified << QStringList{};
    QTest::newRow("signed by another key")
        << m_otherSigner.signedInfo(entries + digests) << refused << notVerified << QStringList{};
    // Appended after the #sig line, outside what was signed.
    QTest::newRow("text after the signature") << good + "#url2=" + url("v2/other.dat").toUtf8() + "\r\n"
                                              << refused << notVerified << QStringList{};
    // Signed by the same distributor, but not for this product, or no longer.
    QTest::newRow("signed for another product")
        << m_signer.signedInfo("#version=2.0\r\n#product=Fax Broadcaster\r\n" + files + digests) << refused
        << notVerified << QStringList{};
    QTest::newRow("signed without a product")
        << m_signer.signedInfo("#version=2.0\r\n" + files + digests) << refused << notVerified << QStringList{};
    // Yesterday, in the MM/dd/yyyy form the #expires entry takes, so the row stays expired on
    // whatever day it runs.
    const QByteArray yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy")).toUtf8();
    QTest::newRow("expired") << m_signer.signedInfo(entries + "#expires=" + yesterday + "\r\n" + digests) << refused
                             << notVerified << QStringList{};
    // As texts, 1.99b comes after 1.114; signed, it counts as no newer version.
    QTest::newRow("version not numeric") << m_signer.signedInfo("#version=1.99b\r\n#product=Corvella\r\n" + files +
                                                                digests)
                                         << QStringList{"NoUpdateAvailable"} << QStringList{LoadMsg(msgNoUpdate)}
                                         << QStringList{};
    // A file not as announced ends the update as one that cannot be verified, and takes its other files with it.
    const QStringList brokenOff = firstStored + QStringList{"FileStart other.dat 2000"};
    const QByteArray firstProofs = UpdateSigner::proofEntries("url", programV2);
    const QByteArray secondSize = UpdateSigner::sizeEntry("url0", otherData);
    // The url0 digest is of other bytes: corvella, whose proofs are right, is fetched first, then
    // other.dat fails its check.
    QTest::newRow("digest differs") << m_signer.signedInfo(entries + firstProofs +
                                                           UpdateSigner::digestEntry("url0", "another file") +
                                                           secondSize)
                                    << brokenOff << notVerified << storedFirst;
    // No url0 digest at all: other.dat starts but cannot be verified.
    QTest::newRow("digest missing") << m_signer.signedInfo(entries + firstProofs + secondSize) << brokenOff
                                    << notVerified << storedFirst;
    // A digest under url1 proves nothing for url0.
    QTest::newRow("digest under another key")
        << m_signer.signedInfo(entries + firstProofs + UpdateSigner::digestEntry("url1", otherData) + secondSize)
        << brokenOff << notVerified << storedFirst;
    // Without a signed size nothing bounds what the server sends: the file is not even asked for.
    QTest::newRow("size missing") << m_signer.signedInfo(entries + firstProofs +
                                                         UpdateSigner::digestEntry("url0", otherData))
                                  << firstStored << notVerified << storedFirst;
    // A server sending more than was signed is cut off at the signed size.
    QTest::newRow("file larger than signed")
        << m_signer.signedInfo(entries + firstProofs + UpdateSigner::digestEntry("url0", otherData) +
                               UpdateSigner::sizeEntry("url0", otherData.left(1000)))
        << (brokenOff + QStringList{"ConnLost"})
        << QStringList{FmtLoadMsg(msgFileNotDownloaded,
                                  {"other.dat", "The answer is longer than the 1000 bytes expected"})}
        << storedFirst;
    // A signed update is one set: a file the server does not deliver ends it, whatever the default answers are, and
    // what was stored of it goes.
    QTest::newRow("signed, a file not delivered")
        << m_signer.signedInfo(QByteArray(entries).replace("v2/other.dat", "v2/missing.dat") + digests)
        << (firstStored + QStringList{"LostFile missing.dat 404", "Aborted"})
        << QStringList{FmtLoadMsg(msgFileNotDownloaded, {"missing.dat", "Error #404"})} << storedFirst;

    // Only files that changed are fetched: with a key, changed means another digest than the entry announces, whatever
    // the size. The installed same-size.dat is as long as the server's, with other bytes.
    const QByteArray sameSize =
        "Corvella update\r\n#version=2.0\r\n#product=Corvella\r\n#url=" + url("v2/corvella").toUtf8() +
        "\r\n#url0=" + url("v2/same-size.dat").toUtf8() + "\r\n#message={Faster splits}\r\n" + firstProofs;
    // The server's same-size.dat is all 'n', so the signed digest differs from the installed file
    // and it is fetched despite the equal sizes.
    QTest::newRow("signed, same size, other bytes")
        << m_signer.signedInfo(sameSize + UpdateSigner::proofEntries("url0", QByteArray(sameSizeData.size(), 'n')))
        << (firstStored + QStringList{"FileStart same-size.dat 1000", "FileDone same-size.dat.uTMP"})
        << QStringList{FmtLoadMsg(32, {QStringLiteral("<runtime>")})}
        << QStringList{"program/corvella.uTMP=v2/corvella", "program/same-size.dat.uTMP=v2/same-size.dat"};
    // The signed digest is of the installed bytes, so same-size.dat is skipped.
    QTest::newRow("signed, installed as announced")
        << m_signer.signedInfo(sameSize + UpdateSigner::proofEntries("url0", sameSizeData))
        << (firstStored + QStringList{"FileStart same-size.dat 1000 skip"})
        << QStringList{FmtLoadMsg(32, {QStringLiteral("<runtime>")})}
        << QStringList{"program/corvella.uTMP=v2/corvella"};
}

void TestAutoUpgrader::signedUpdates()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, events);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, files);

    // Overwrites signed.ini on the server for each row, so no row sees another row's info file.
    QVERIFY(m_nginx.putFile(QStringLiteral("signed.ini"), info));
    const QString program = m_machine->filePath(QStringLiteral("program"));
    QVERIFY(writeContent(program + QStringLiteral("/corvella"), "#!/bin/sh\necho v1\n"));
    QVERIFY(writeContent(program + QStringLiteral("/same-size.dat"), sameSizeData));
    QVERIFY(writeContent(program + QStringLiteral("/other.dat"), sameSizeData));
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    keepStoredFiles(engine, recorded);
    // Given m_signer's public key, the engine must take only that signer's files.
    prepare(engine, kAllShowMessages, m_signer.publicKey(), url(QStringLiteral("signed.ini")));
    engine.MiscFilesUpgrade = TacMiscFilesUpgradeBehavior::mfuOnlyIfSizeDifferent;
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    QCOMPARE(recorded.join(QLatin1Char('\n')), events.join(QLatin1Char('\n')));
    QCOMPARE(shownTexts(windows), messages);
    checkStoredFiles(files);
}

void TestAutoUpgrader::signedRefusalsAtStartUpAreSilent_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("events");

    const QByteArray files =
        "#url=" + url("v2/corvella").toUtf8() + "\r\n" + UpdateSigner::proofEntries("url", programV2);
    QTest::newRow("signed for another product")
        << m_signer.signedInfo("#version=2.0\r\n#product=Fax Broadcaster\r\n" + files) << QStringList{"NoInfoFile"};
    QTest::newRow("expired") << m_signer.signedInfo("#version=2.0\r\n#product=Corvella\r\n#expires=01/01/2000\r\n" +
                                                    files)
                             << QStringList{"NoInfoFile"};
    QTest::newRow("version not numeric") << m_signer.signedInfo("#version=1.99b\r\n#product=Corvella\r\n" + files)
                                         << QStringList{"NoUpdateAvailable"};
}

// The start-up check shows only the upgrade question: a signed file it refuses is as silent as no info file.
void TestAutoUpgrader::signedRefusalsAtStartUpAreSilent()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, events);

    QVERIFY(m_nginx.putFile(QStringLiteral("signed.ini"), info));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    // mAskUpgrade is the start-up message set; an empty windows.shown shows that not even the
    // question was asked.
    prepare(engine, mAskUpgrade, m_signer.publicKey(), url(QStringLiteral("signed.ini")));
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    QCOMPARE(recorded, events);
    QCOMPARE(windows.shown, QStringList{});
    QCOMPARE(windows.takeMessageTexts(), QStringList{});
}

// The key as the build carries it: one the program cannot decode refuses a signed update as it refuses an unsigned
// one, never as a build without a key would take it.
void TestAutoUpgrader::buildKeys_data()
{
    QTest::addColumn<QByteArray>("keyText");
    QTest::addColumn<bool>("taken");

    // Base64 of 32 bytes is 44 characters ending in one '=', so the 43rd character (index 42)
    // carries 4 key bits and 2 unused bits.
    const QByteArray key = m_signer.publicKey().toBase64();
    QTest::newRow("the signer's key") << key << true;
    // An empty key text is expected to read the signed file as a build without a key reads an
    // unsigned one.
    QTest::newRow("no key") << QByteArray() << true;
    // The same 32 bytes to a lenient decoder: the 2 bits the 43rd character carries beyond them are set.
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray bitsLeftOver = key;
    // A canonical encoding leaves those 2 bits zero, so the character's index is a multiple of 4;
    // adding 1 sets only the lowest unused bit and never runs past the alphabet's end.
    bitsLeftOver[42] = alphabet.at(alphabet.indexOf(key.at(42)) + 1);
    QTest::newRow("bits left over") << bitsLeftOver << false;
}

void TestAutoUpgrader::buildKeys()
{
    QFETCH(QByteArray, keyText);
    QFETCH(bool, taken);

    QVERIFY(m_nginx.putFile(
        QStringLiteral("signed.ini"),
        m_signer.signedInfo("#version=2.0\r\n#product=Corvella\r\n#url=" + url("v2/corvella").toUtf8() + "\r\n")));
    // ask:later ends an accepted check at LaterUpgrade, without downloading.
    ScriptedUpgradeWindows windows({"ask:later"});
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    // prepare is given no key, so setUpdatePublicKeyText below alone decides the key.
    prepare(engine, kAllShowMessages, {}, url(QStringLiteral("signed.ini")));
    engine.setUpdatePublicKeyText(keyText.toStdString());
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    // The info file carries no #message, hence the empty text after "files: ".
    const QStringList events =
        taken ? QStringList{"BeginUpgrade 0 1 files: ", "LaterUpgrade"} : QStringList{"NoInfoFile"};
    QCOMPARE(recorded, events);
    QCOMPARE(windows.takeMessageTexts(), taken ? QStringList{} : QStringList{LoadMsg(msgNotVerified)});
}

QStringList TestAutoUpgrader::shownTexts(ScriptedUpgradeWindows& windows) const
{
    QStringList texts = windows.takeMessageTexts();
    // Replaces the temporary runtime path wherever it appears in each text.
    texts.replaceInStrings(m_machine->filePath(QStringLiteral("runtime")), QStringLiteral("<runtime>"));
    return texts;
}

// The second check is dropped: the first one runs to its own end, and the second's info file is never asked for.
// Both files are on the one server that holds its answers, so that any request of the second check would be seen.
void TestAutoUpgrader::checkWhileBusyStartsNothing()
{
    // With no pieces, requests wait unanswered until answerWaiting, which keeps the first check
    // busy.
    ScriptedHttpServer holding(QByteArrayList{}, false);
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    engine.setInfoFileURL(holding.url(QStringLiteral("first.ini")));
    QVERIFY(engine.CheckUpdate());
    // The address is changed while the engine is busy, so a second request would show up as GET
    // /second.ini.
    engine.setInfoFileURL(holding.url(QStringLiteral("second.ini")));
    QVERIFY(engine.CheckUpdate());
    QVERIFY(engine.Busy());
    // Waits for the first request before answering, so the later count of 1 means the second check
    // never asked.
    QTRY_COMPARE_WITH_TIMEOUT(holding.requests().size(), 1, 30000);
    QVERIFY2(holding.requests().first().startsWith("GET /first.ini "), holding.requests().first().constData());

    // A 404 with an empty body ends the first check as NoInfoFile.
    holding.answerWaiting("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);
    QCOMPARE(recorded, QStringList{"NoInfoFile"});
    QCOMPARE(holding.requests().size(), 1);
    // No window and no message are expected for the missing info file under the engine's default
    // message set.
    QCOMPARE(windows.shown, QStringList{});
    QCOMPARE(windows.takeMessageTexts(), QStringList{});
}

void TestAutoUpgrader::unwritableFolderStopsBeforeDownloading()
{
    // A program folder that does not exist, so the update has nowhere to write.
    const QString folder = m_machine->filePath(QStringLiteral("not-there"));
    ProgramFileAt programFile(folder + QStringLiteral("/corvella"));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    prepare(engine, mAskUpgrade, {}, url(QStringLiteral("self.ini")));
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    // Said even at start-up: the user has just agreed to the update.
    QCOMPARE(windows.takeMessageTexts(), QStringList{FmtLoadMsg(msgFolderNotWritable, {folder + QLatin1Char('/')})});
    // Only BeginUpgrade is expected: the check stops before any FileStart.
    QCOMPARE(recorded, QStringList{"BeginUpgrade 0 1 files: Faster splits"});
    // The wizard is never shown, since the check stops before any download.
    QVERIFY(!windows.WizardExists());
}

// A self-upgrade replaces the program's file and the files its entries name in the program's folder; one of them that
// cannot be replaced is named before anything is fetched, even though the folder can be written.
void TestAutoUpgrader::unreplaceableFileStopsBeforeDownloading_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("folderInTheWay");

    QTest::newRow("read-only program file") << "self.ini"
                                            << "corvella" << false;
    QTest::newRow("read-only file of the update") << "sizes.ini"
                                                  << "other.dat" << false;
    // A folder where same-size.dat, a file the update would replace, should be.
    QTest::newRow("folder in the way") << "sizes.ini"
                                       << "same-size.dat" << true;
}

void TestAutoUpgrader::unreplaceableFileStopsBeforeDownloading()
{
    QFETCH(QString, info);
    QFETCH(QString, blocked);
    QFETCH(bool, folderInTheWay);

    const QString program = m_machine->filePath(QStringLiteral("program"));
    QVERIFY(writeContent(program + QStringLiteral("/corvella"), "#!/bin/sh\necho v1\n"));
    QVERIFY(writeContent(program + QStringLiteral("/other.dat"), sameSizeData));
    const QString blockedPath = program + QLatin1Char('/') + blocked;
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(blockedPath));
    else
        QVERIFY(QFile::setPermissions(blockedPath, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    prepare(engine, mAskUpgrade, {}, url(info));
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    QCOMPARE(windows.takeMessageTexts(), QStringList{FmtLoadMsg(msgFileNotReplaceable, {blockedPath})});
    // Exactly one event, BeginUpgrade, whose file count differs between self.ini and sizes.ini,
    // hence the prefix check.
    QCOMPARE(recorded.size(), 1);
    QVERIFY(recorded.first().startsWith(QLatin1String("BeginUpgrade")));
    QVERIFY(!windows.WizardExists());
    // An empty list: nothing was stored, and no waiting or partial file is left anywhere on the
    // machine.
    checkStoredFiles({});
}

void TestAutoUpgrader::othersWaitingFileIsLeftAlone_data()
{
    QTest::addColumn<bool>("beforeTheCheck");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");
    const QString inTheWay = QStringLiteral("in the way");
    // Both "mine" rows expect the in-the-way message; the test turns the short marker into its
    // full text with the waiting path.
    QTest::newRow("there before the check")
        << true << QByteArray("mine") << inTheWay << QStringList{"corvella", "other.dat.uTMP"};
    QTest::newRow("put there while the file comes in")
        << false << QByteArray("mine") << inTheWay << QStringList{"corvella", "other.dat.uTMP"};
    // Another copy of the program took the same update and stored the signed file: it is this update's too, and stays
    // for that copy's upgrader when this update ends.
    QTest::newRow("the same file, stored by another copy")
        << true << otherData << FmtLoadMsg(32, {QStringLiteral("<runtime>")})
        << QStringList{"corvella", "other.dat.uTMP"};
    QTest::newRow("the same file, stored meanwhile by another copy")
        << false << otherData << FmtLoadMsg(32, {QStringLiteral("<runtime>")})
        << QStringList{"corvella", "other.dat.uTMP"};
}

// A file under the waiting name of one of the update's files is none of the update's, unless it holds the signed
// bytes: the update stops, naming it, and the file stays as it is.
void TestAutoUpgrader::othersWaitingFileIsLeftAlone()
{
    QFETCH(bool, beforeTheCheck);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    // Has no title line; it is signed below, and both files carry a digest and a size.
    const QByteArray info = "#version=2.0\r\n#product=Corvella\r\n#url=" + url("v2/corvella").toUtf8() +
                            "\r\n#url0=" + url("v2/other.dat").toUtf8() + "\r\n" +
                            UpdateSigner::proofEntries("url", programV2) +
                            UpdateSigner::proofEntries("url0", otherData);
    QVERIFY(m_nginx.putFile(QStringLiteral("signed.ini"), m_signer.signedInfo(info)));
    const QString program = m_machine->filePath(QStringLiteral("program"));
    QVERIFY(writeContent(program + QStringLiteral("/corvella"), "#!/bin/sh\necho v1\n"));
    // The waiting name of other.dat, which is its name with .uTMP added.
    const QString waiting = program + QStringLiteral("/other.dat.uTMP");
    if (beforeTheCheck)
        QVERIFY(writeContent(waiting, content));
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    // For the rows where the file appears meanwhile, it is written just as the other.dat download
    // starts.
    engine.OnFileStart = [&](const QString& address, qint64, const QDateTime&, bool&) {
        if (FileNameFromURL(address) == QLatin1String("other.dat") && !beforeTheCheck)
            QVERIFY(writeContent(waiting, content));
    };
    prepare(engine, kAllShowMessages, m_signer.publicKey(), url(QStringLiteral("signed.ini")));
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.Busy(), 30000);

    QCOMPARE(shownTexts(windows),
             QStringList{message == QLatin1String("in the way") ? FmtLoadMsg(msgFileInTheWay, {waiting}) : message});
    QCOMPARE(contentOf(waiting), content);
    // The program folder keeps only the installed program and the waiting file, in every row.
    QCOMPARE(QDir(program).entryList(QDir::Files | QDir::Hidden), left);
}

// An engine freed while a file comes in, as when the program ends: its windows close, and the partial file and the
// files stored before it go.
void TestAutoUpgrader::freedMidDownloadLeavesNothing()
{
    // Announces 1000 bytes, sends 100 and keeps the connection open, so the second file never
    // completes.
    ScriptedHttpServer stalling("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'p'), false);
    // corvella comes from the main server first and is stored as corvella.uTMP; helper.dat then
    // stalls.
    QVERIFY(m_nginx.putFile(QStringLiteral("stalling.ini"),
                            "#version=2.0\r\n#url=" + url(QStringLiteral("v2/corvella")).toUtf8() +
                                "\r\n#url0=" + stalling.url(QStringLiteral("helper.dat")).toUtf8() + "\r\n"));
    const QString program = m_machine->filePath(QStringLiteral("program/corvella"));
    QVERIFY(writeContent(program, "#!/bin/sh\necho v1\n"));
    ProgramFileAt programFile(program);
    ScriptedUpgradeWindows windows;
    auto engine = std::make_unique<TauAutoUpgrader>(windows);
    prepare(*engine, mAskUpgrade, {}, url(QStringLiteral("stalling.ini")));
    QVERIFY(engine->CheckUpdate());
    const QDir folder(m_machine->filePath(QStringLiteral("program")));
    // The content of the single .corvella-* partial file, or empty when there is not exactly one.
    const auto partial = [&folder] {
        const QStringList names = folder.entryList({QStringLiteral(".corvella-*")}, QDir::Files | QDir::Hidden);
        return names.size() == 1 ? contentOf(folder.filePath(names.first())) : QByteArray();
    };
    // Waiting for all 100 bytes on disk ensures the download is partway through when the engine is
    // freed.
    QTRY_COMPARE_WITH_TIMEOUT(partial(), QByteArray(100, 'p'), 30000);
    QVERIFY(windows.WizardExists());
    QVERIFY(folder.exists(QStringLiteral("corvella.uTMP")));

    // Destroying the engine is the only step between the two states compared.
    engine.reset();
    // Only the installed program remains: neither the stored corvella.uTMP nor the partial file.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"corvella"});
    QVERIFY(!windows.WizardExists());
}

// A download a killed program left behind is removed when the next engine is made; one of a running program stays.
void TestAutoUpgrader::abandonedDownloadsGoAtStart()
{
    // Started and waited for, so its id names a process that has ended.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    QVERIFY(ended.waitForStarted());
    platform::WorkFileWriter endedWriter = platform::currentWorkFileWriter();
    // Copies this process's writer and swaps in the ended process's id, so the file names below
    // differ only in whose they are.
    endedWriter.process = {std::uint64_t(ended.processId()), 1};
    QVERIFY(ended.waitForFinished());
    const QString program = m_machine->filePath(QStringLiteral("program"));
    const QString update = m_machine->filePath(QStringLiteral("common/Corvella/update"));
    const QString endedFile = QString::fromStdString(platform::hiddenWorkFileName(endedWriter, 0));
    const QString runningFile =
        QString::fromStdString(platform::hiddenWorkFileName(platform::currentWorkFileWriter(), 0));
    // One abandoned file in the program folder and one in the update folder, plus one belonging to
    // this running process, each aged with setUntouchedFor.
    for (const auto& [path, content] : {std::pair{program + QLatin1Char('/') + endedFile, "half of corvella"},
                                        {update + QLatin1Char('/') + endedFile, "half of a setup"},
                                        {program + QLatin1Char('/') + runningFile, "coming in"}})
        QVERIFY(writeContent(path, content) && setUntouchedFor(path, 3600));
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    SystemFolderAt systemFolder(m_machine->filePath(QStringLiteral("common")));
    ScriptedUpgradeWindows windows;
    // Constructing the engine is enough: the checks follow it with no call in between.
    TauAutoUpgrader engine(windows);
    // Only the file of the running writer survives.
    QCOMPARE(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList{runningFile});
    QCOMPARE(QDir(update).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TestAutoUpgrader::upgradeOutcomeToldOnceAtStart_data()
{
    using Outcome = upgrader::Outcome;
    QTest::addColumn<QByteArray>("outcome");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The outcomeText of a default Outcome is expected to be shown as information saying the
    // update was installed.
    QTest::newRow("installed") << QByteArray::fromStdString(upgrader::outcomeText({}))
                               << int(ScriptedUpgradeWindows::Message::Information) << "The update has been installed.";
    QTest::newRow("program still running")
        << QByteArray::fromStdString(upgrader::outcomeText({Outcome::Kind::ProgramStillRunning, {}, {}, 120}))
        << int(ScriptedUpgradeWindows::Message::Error)
        << "The update was not installed, because the program was still running after 120 seconds.";
    QTest::newRow("file not installed")
        << QByteArray::fromStdString(upgrader::outcomeText(
               {Outcome::Kind::FileNotInstalled, "/opt/corvella/data.bin", "No space left on device", 0}))
        << int(ScriptedUpgradeWindows::Message::Error)
        << "The update was not installed, because the file /opt/corvella/data.bin could not be put in place:\r"
           "No space left on device\r\rThe program was left as it was.";
    QTest::newRow("setup not run") << QByteArray::fromStdString(upgrader::outcomeText(
                                          {Outcome::Kind::SetupNotRun, "/tmp/setup", "it ended with exit status 4", 0}))
                                   << int(ScriptedUpgradeWindows::Message::Error)
                                   << "The setup program /tmp/setup could not be run:\rit ended with exit status 4";
    // Text that is not in the outcome file's format: the file still goes, but nothing is shown,
    // marked by kind -1.
    QTest::newRow("no outcome of ours") << QByteArray("kind installed\n") << -1 << QString();
}

// The outcome the upgrader left is told in the update language once the start is done, and then is gone.
void TestAutoUpgrader::upgradeOutcomeToldOnceAtStart()
{
    QFETCH(QByteArray, outcome);
    QFETCH(int, kind);
    QFETCH(QString, text);
    // The file the upgrader leaves in the runtime folder, which init placed inside the machine.
    const QString outcomeFile = m_machine->filePath(QStringLiteral("runtime/corvella-upgrader.outcome"));
    QVERIFY(writeContent(outcomeFile, outcome));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    // The file is gone as soon as construction ends, before any message.
    QVERIFY(!QFileInfo::exists(outcomeFile));
    if (kind < 0)
        return;
    // The message comes once the start is done, so the test waits for it.
    QTRY_COMPARE(windows.messages.size(), 1);
    QCOMPARE(int(windows.messages.first().kind), kind);
    QCOMPARE(windows.messages.first().text, text);
}

// An upgrader killed after its first rename left the new data beside the old program, and its journal among them: the
// program's next start puts the old data back and says so.
void TestAutoUpgrader::replacementCutShortUndoneAtStart()
{
    const QString program = m_machine->filePath(QStringLiteral("program"));
    // data.bin holds the new bytes and data.bin.uBAK the old ones, as after the first rename.
    QVERIFY(writeContent(program + QStringLiteral("/data.bin"), "new data"));
    QVERIFY(writeContent(program + QStringLiteral("/data.bin.uBAK"), "old data"));
    // A waiting copy of the program, which the undo is expected to remove as well.
    QVERIFY(writeContent(program + QStringLiteral("/corvella.uTMP"), programV2));
    const auto entryOf = [](const std::string& name, const QByteArray& bytes) {
        return upgrader::ManifestEntry{
            name, std::uint64_t(bytes.size()),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()};
    };
    using Change = upgrader::JournalEntry::Change;
    // The entries name both files as replaced, with the size and the SHA-256 of their new bytes.
    const upgrader::Journal journal{
        {(1u << 22) + 1, 0},
        {},
        {{entryOf("data.bin", "new data"), Change::replaces}, {entryOf("corvella", programV2), Change::replaces}},
        {}};
    QVERIFY(writeContent(program + QStringLiteral("/.corvella-upgrader.journal"),
                         QByteArray::fromStdString(upgrader::journalText(journal))));
    ProgramFileAt programFile(program + QStringLiteral("/corvella"));
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    // Afterwards only data.bin is left: the backup, the waiting file and the journal are all gone.
    QCOMPARE(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});
    QCOMPARE(contentOf(program + QStringLiteral("/data.bin")), "old data");
    QTRY_COMPARE(windows.messages.size(), 1);
    QCOMPARE(windows.takeMessageTexts(), QStringList{LoadMsg(msgUpdateUndone)});
}

// The wizard may still call its abort after the engine that showed it has gone, as when the program ends under it.
void TestAutoUpgrader::wizardOutlivingTheEngineAbortsNothing()
{
    // The file never ends coming, so the wizard stays up.
    ScriptedHttpServer stalled("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 's'), false);
    QVERIFY(m_nginx.putFile("stalled.ini", "#version=2.0\r\n#url=" + stalled.url("corvella").toUtf8() + "\r\n"));
    ProgramFileAt programFile(m_machine->filePath(QStringLiteral("program/corvella")));
    ScriptedUpgradeWindows windows;
    auto engine = std::make_unique<TauAutoUpgrader>(windows);
    // Set up by hand, with no ShowMessages or product title, unlike prepare.
    engine->VersionControl = TauAutoUpgraderVersionControl::byNumber;
    engine->VersionNumber = QStringLiteral("1.114");
    engine->setUpdatePublicKey({});
    engine->setInfoFileURL(url(QStringLiteral("stalled.ini")));
    QVERIFY(engine->CheckUpdate());
    QTRY_VERIFY(windows.WizardExists());
    // Copied before the reset, so the function outlives the engine.
    const std::function<void()> abortUpgrade = windows.abortUpgrade();
    engine.reset();
    // The test passes if this call returns without reaching the freed engine.
    abortUpgrade();
}

// A message box waits for the user like any window of the check: a timed check firing meanwhile starts nothing that
// the box's end would then close.
void TestAutoUpgrader::noCheckStartsUnderAMessage()
{
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    // Only the no-info-file message is allowed; the missing file brings up ShowError, whose hook
    // tries a second check.
    engine.ShowMessages = mNoInfoFile;
    engine.setInfoFileURL(url(QStringLiteral("missing.ini")));
    std::optional<bool> startedUnder;
    // startedUnder is true only if CheckUpdate accepted the call and the engine then reports Busy.
    windows.whileMessageShown = [&] { startedUnder = engine.CheckUpdate() && engine.Busy(); };
    QVERIFY(engine.CheckUpdate());
    QTRY_VERIFY(startedUnder.has_value());
    QVERIFY(!*startedUnder);
}

// Timed checks wait for the computer to be online, the timer firing meanwhile; then one runs. Its failures stay silent
// whatever the message set, and a server that did not answer is asked again a timer's interval later.
void TestAutoUpgrader::timedCheckIsSilent()
{
    FixedNetworkState network(false);
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    QStringList recorded;
    recordEvents(engine, recorded);
    engine.ShowMessages = kAllShowMessages;
    engine.setInfoFileURL(QStringLiteral("http://127.0.0.1:%1/corvella.ini").arg(unusedLoopbackPort()));
    // A short interval, so that several timer firings fit within the test's waits.
    engine.setTimerInterval(std::chrono::milliseconds(300));
    engine.setAutoCheck(true);
    // The timer fired offline more than once, and nothing was checked.
    QTRY_VERIFY_WITH_TIMEOUT(network.asked() >= 3, 30000);
    QCOMPARE(recorded, QStringList{});
    network.setOnline(true);
    // At least two events show that the unanswered server was asked again on a later firing.
    QTRY_VERIFY_WITH_TIMEOUT(recorded.size() >= 2, 5000);
    // Stopped before comparing, so no later firing adds events.
    engine.setAutoCheck(false);
    // filter returns the whole list only when every event is a HostUnreachable for 127.0.0.1.
    QCOMPARE(recorded.filter(QStringLiteral("HostUnreachable 127.0.0.1")), recorded);
    // Nothing is shown, even though ShowMessages allows every message.
    QCOMPARE(windows.takeMessageTexts(), QStringList{});
}

void TestAutoUpgrader::restartParameters()
{
    ScriptedUpgradeWindows windows;
    TauAutoUpgrader engine(windows);
    // A fresh engine restarts the program with /afterupgrade.
    QCOMPARE(engine.RestartParams(), QStringLiteral("/afterupgrade"));
    engine.setRestartParams({});
    // An empty setting reads back as a single space.
    QCOMPARE(engine.RestartParams(), QStringLiteral(" "));
    // A fresh engine's VersionDate is today, in the MM/dd/yyyy form.
    QCOMPARE(engine.VersionDate, QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    QCOMPARE(engine.InfoFileURL(), QStringLiteral("http://"));
    QCOMPARE(int(engine.ShowMessages), 75);
    // The default key is the one the build configuration carries in Base64.
    QCOMPARE(engine.UpdatePublicKey().toBase64(), QByteArray(build_config::UpdatePublicKey));
}

QTEST_MAIN(TestAutoUpgrader)
#include "TestAutoUpgrader.moc"
