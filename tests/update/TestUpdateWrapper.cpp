/*
 * Checks TAutoUpgrader, the wrapper that builds the update engine for the running program: which
 * info file address, version and product title it derives from the application title, the
 * program's build and whether a debugger is present, and when it raises instead; the notice it
 * shows for an external setup; a start-up check carried through to the upgrader starting the new
 * version; and that the distributor's sign and info tools agree with the program on which product
 * a signed file is for. Title, program file and debugger state are set before each wrapper is
 * made, because its construction can already raise on them.
 */
#include "config/BuildConfig.h"
#include "env/BrandTitle.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/system/Errors.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"
#include "support/InfoFileAt.h"
#include "support/NginxServer.h"
#include "support/RunProcess.h"
#include "support/ScriptedUpgradeWindows.h"
#include "support/StandInProgram.h"
#include "update/UpdateWrapper.h"
#include "update/info/SignedInfoFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace corvella;

class TestUpdateWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settings_data();
    void settings();
    void setupNotice_data();
    void setupNotice();
    void startUpCheckMarksTheProgramUpgrading();
    void refusedTitleRaises();
    void toolsSignForTheProgram_data();
    void toolsSignForTheProgram();
};

// canCheck is what PrepareSettings returns and address, version and product are the Settings it
// fills; error, when not empty, is the text the constructor must raise, and then the other columns
// are not reached.
void TestUpdateWrapper::settings_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasBuild");
    QTest::addColumn<bool>("debugger");
    QTest::addColumn<bool>("canCheck");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("error");
    // The title the program is looked up by, which a signed info file must name as its product.
    QTest::addColumn<QString>("product");

    const QString brandAddress = QStringLiteral(CORVELLA_INFO_FILE_BASE_0 CORVELLA_INFO_FILE_NAME);
    const QString faxAddress = QStringLiteral(CORVELLA_INFO_FILE_BASE_1 "fax-broadcaster.ini");
    const QString noURL = QStringLiteral("Can not find AutoUpgrader's URL for application=\"sample tool\" , please "
                                         "click OK to continue to run with current version.");

    QTest::newRow("brand title") << CORVELLA_BRAND_TITLE_1 << true << false << true << brandAddress << "1.114"
                                 << "" << QString(CORVELLA_BRAND_TITLE_1).toLower();
    // The title is trimmed, a bracketed part dropped and the rest lower-cased before lookup: "
    // CORVELLA (beta)" becomes "corvella", and "Sample Tool (build 7)" becomes "sample tool".
    QTest::newRow("part of a title: the first row holding it")
        << "  CORVELLA (beta)" << true << false << true << brandAddress << "1.114"
        << ""
        << "corvella";
    QTest::newRow("another product") << "Fax Broadcaster" << true << false << true << faxAddress << "1.114"
                                     << ""
                                     << "fax broadcaster";
    QTest::newRow("unknown title") << "Sample Tool (build 7)" << true << false << false << ""
                                   << "1.114"
                                   << ""
                                   << "sample tool";
    // An unknown title leaves no address and no check; only under a debugger does the constructor
    // raise about it, naming the cleaned title.
    QTest::newRow("unknown title under a debugger") << "Sample Tool (build 7)" << true << true << false << ""
                                                    << "1.114" << noURL << "";
    QTest::newRow("only a bracketed part") << "(beta)" << true << true << false << ""
                                           << "1.114"
                                           << "Can not find AutoUpgrader's URL for application=\"\" , please click OK "
                                              "to continue to run with current version."
                                           << "";
    // This title raises with no debugger present, even though its cleaned name matches an address
    // row.
    QTest::newRow("007, even when a row matches") << "Corvella 007" << true << false << false << brandAddress << "1.114"
                                                  << "do NOT support InfoFileURL for appTitle=corvella 007"
                                                  << "";
    // A refused title does not raise even under a debugger; it only cannot check.
    QTest::newRow("refused title, even under a debugger") << "Corvella ??????XXXXX" << true << true << false << ""
                                                          << "1.114"
                                                          << ""
                                                          << "corvella ??????xxxxx";
    // Without a version record the version is "0.0" and nothing raises or checks, whatever the
    // title or debugger, and the product stays empty.
    QTest::newRow("no build, even for 007 under a debugger") << "Corvella 007" << false << true << false << ""
                                                             << "0.0"
                                                             << ""
                                                             << "";
}

void TestUpdateWrapper::settings()
{
    QFETCH(QString, title);
    QFETCH(bool, hasBuild);
    QFETCH(bool, debugger);
    QFETCH(bool, canCheck);
    QFETCH(QString, address);
    QFETCH(QString, version);
    QFETCH(QString, error);
    QFETCH(QString, product);

    platform::setApplicationTitle(title);
    // The build text comes from the program's version record (no v.dat lies beside these programs).
    ProgramFileAt programFile(QString::fromUtf8(hasBuild ? CORVELLA_PROGRAM : PROGRAM_WITHOUT_RECORD));
    FixedDebugger fixedDebugger(debugger);
    ScriptedUpgradeWindows windows;
    // Held in an optional so that a raising constructor can be caught here and its message
    // compared; a row expecting an error fails at the QVERIFY2 when construction succeeds.
    std::optional<TAutoUpgrader> wrapper;
    try {
        wrapper.emplace(windows, false, false);
        QVERIFY2(error.isEmpty(), "no error was raised");
    } catch (const OperationError& raised) {
        QCOMPARE(QString::fromStdString(raised.what()), error);
        return;
    }
    QCOMPARE(wrapper->PrepareSettings(), canCheck);
    QCOMPARE(wrapper->Settings.InfoFileURL, address);
    QCOMPARE(wrapper->Settings.VersionNumber, version);
    QCOMPARE(wrapper->Settings.AutoCheck, false);
    QVERIFY(wrapper->Settings.VersionControl == TauAutoUpgraderVersionControl::byNumber);
    QCOMPARE(wrapper->Upgrader->InfoFileURL(), canCheck ? address : QStringLiteral("http://"));
    QCOMPARE(wrapper->Settings.ProductTitle, product);
    QCOMPARE(wrapper->Upgrader->ProductTitle(), canCheck ? product : QString());
    QVERIFY(!wrapper->Upgrader->Busy());
}

void TestUpdateWrapper::setupNotice_data()
{
    QTest::addColumn<TacUpgradeMethod>("method");
    QTest::addColumn<QStringList>("notices");

    // Only the external-setup method gives a notice: one Information message whose text is the two
    // configured lines joined by CRLF.
    QTest::newRow("self-upgrade") << TacUpgradeMethod::umSelfUpgrade << QStringList{};
    QTest::newRow("external setup") << TacUpgradeMethod::umUseExternalSetup
                                    << QStringList{QStringLiteral(CORVELLA_SETUP_NOTICE_FIRST_LINE
                                                                  "\r\n" CORVELLA_SETUP_NOTICE_SECOND_LINE)};
}

void TestUpdateWrapper::setupNotice()
{
    QFETCH(TacUpgradeMethod, method);
    QFETCH(QStringList, notices);

    ScriptedUpgradeWindows windows;
    TAutoUpgrader wrapper(windows, false, false);
    // Begin then End, in the order an upgrade reports them; the wrapper ends up marked Upgrading
    // whichever method was used.
    wrapper.HandleBeginUpgrade(method);
    wrapper.HandleEndUpgrade();
    QCOMPARE(windows.messages.size(), notices.size());
    if (!windows.messages.isEmpty()) {
        QCOMPARE(windows.messages.first().kind, ScriptedUpgradeWindows::Message::Information);
        QCOMPARE(windows.messages.first().text, notices.first());
        QCOMPARE(windows.messages.first().caption, QStringLiteral(CORVELLA_SETUP_NOTICE_CAPTION));
    }
    QVERIFY(wrapper.Upgrading);
}

// The check of the start-up, with only the upgrade question allowed, through to the upgrader this test carries; the
// program is a script that a v.dat beside it gives a build. The upgrader runs on its own; the test ends only once
// the new version it started has said so, so that no upgrader is left working in a folder that is gone.
void TestUpdateWrapper::startUpCheckMarksTheProgramUpgrading()
{
    const QByteArray program = "#!/bin/sh\nexit 0\n";
    // The new version writes its arguments to a .tmp file and renames it to .started, so the file
    // polled for below appears only with its full content.
    const QByteArray newProgram = "#!/bin/sh\necho \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.started\"\n";
    NginxServer nginx;
    QString why;
    QVERIFY2(nginx.start(why), qPrintable(why));
    QVERIFY(nginx.putFile(QStringLiteral("v2/corvella"), newProgram));
    // Unsigned info offering version 99.0, above the 1.114 that the v.dat below gives the
    // installed program.
    QVERIFY(nginx.putFile(QStringLiteral("corvella.ini"),
                          "#version=99.0\r\n#url=" + nginx.url(QStringLiteral("v2/corvella")).toUtf8() + "\r\n"));
    QTemporaryDir machine;
    const QString runtime = machine.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir(machine.path()).mkpath(QStringLiteral("runtime")));
    // The upgrader is put in this runtime folder, as checked below; it is owner-only and named by
    // XDG_RUNTIME_DIR, because the upgrader will not run from a folder others can write.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QVERIFY(writeContent(machine.filePath(QStringLiteral("corvella")), program));
    QVERIFY(QFile::setPermissions(machine.filePath(QStringLiteral("corvella")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(writeContent(machine.filePath(QStringLiteral("v.dat")), "v=1.114\r\n"));
    platform::setApplicationTitle(QStringLiteral(CORVELLA_BRAND_TITLE_1));
    ProgramFileAt programFile(machine.filePath(QStringLiteral("corvella")));
    InfoFileAt infoFile(nginx.url(QStringLiteral("corvella.ini")));
    ScriptedUpgradeWindows windows;

    TAutoUpgrader wrapper(windows, false, false);
    StandInProgram standIn;
    wrapper.Upgrader->setProgramProcess(standIn.identity());
    bool closed = false;
    wrapper.Upgrader->OnDoOwnCloseAppMethod = [&] {
        // The close prompt is silent by now.
        QVERIFY(wrapper.Upgrading);
        closed = true;
        standIn.end();
    };
    QVERIFY(!wrapper.Upgrading);
    // The build's key signs no update of this test; the signed path has its own tests.
    wrapper.Upgrader->setUpdatePublicKey({});
    // The start-up check sets ShowMessages to mAskUpgrade, so the upgrade question is the only
    // window allowed, as the first shown window and the empty message list confirm.
    wrapper.CheckNow(false);
    QCOMPARE(wrapper.Upgrader->ShowMessages, TauAutoUpgraderShowMessages(mAskUpgrade));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
    QCOMPARE(windows.shown.first(), QStringLiteral("question "));
    QCOMPARE(windows.takeMessageTexts(), QStringList{});
    QVERIFY(QFileInfo::exists(runtime + QStringLiteral("/corvella-upgrader")));
    const QString started = machine.filePath(QStringLiteral("corvella.started"));
    // The upgrader runs on after the close; waiting for .started keeps the temporary folder alive
    // until the new version has run with /afterupgrade.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 30000);
    QCOMPARE(contentOf(started), QByteArray("/afterupgrade\n"));
    QCOMPARE(contentOf(machine.filePath(QStringLiteral("corvella"))), newProgram);
}

// A title the update check refuses raises while the wrapper is made, before any check starts.
void TestUpdateWrapper::refusedTitleRaises()
{
    platform::setApplicationTitle(QStringLiteral("Corvella 007"));
    ProgramFileAt programFile(QStringLiteral(CORVELLA_PROGRAM));
    ScriptedUpgradeWindows windows;
    // Even with true as its second argument the constructor raises before any window is shown, as
    // the empty shown list confirms.
    QVERIFY_THROWS_EXCEPTION(OperationError, TAutoUpgrader(windows, true, false));
    QCOMPARE(windows.shown, QStringList{});
}

// The distributor's tools sign and check for the title the program built alongside them checks: a file signed with
// their default product is one the program takes, and corvella-info, by default, decides of a file as the program does.
void TestUpdateWrapper::toolsSignForTheProgram_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("taken");

    // The product the sign tool is given: build_config::ProductTitle, the tools' default, is
    // taken, while "Corvella" differs from the title the wrapper checks and is refused.
    QTest::newRow("the tools' default product") << QString::fromUtf8(build_config::ProductTitle) << true;
    QTest::newRow("the program's short name") << QStringLiteral("Corvella") << false;
}

void TestUpdateWrapper::toolsSignForTheProgram()
{
    QFETCH(QString, product);
    QFETCH(bool, taken);
    QTemporaryDir folder;
    const QString privateKey = folder.filePath(QStringLiteral("key.pem"));
    // keygen writes the private key to key.pem and prints the public key in base64, which both
    // checks below use once trimmed of its newline.
    const ProcessRun keygen = runProcess(QStringLiteral(CORVELLA_SIGN), {"keygen", privateKey});
    QCOMPARE(keygen.exitCode, 0);
    const QString publicKey = QString::fromLatin1(keygen.out.trimmed());
    const QString info = folder.filePath(QStringLiteral("corvella.ini"));
    QVERIFY(writeContent(info, "#version=99.0\n#method=2\n#url=https://corvella.example/download\n"));
    const ProcessRun signing =
        runProcess(QStringLiteral(CORVELLA_SIGN), {"sign", "--product", product, privateKey, info});
    QCOMPARE(signing.err, QByteArray());
    QCOMPARE(signing.exitCode, 0);

    // The title the program checks, once its window has taken the brand title.
    ApplyBrandTitle();
    ProgramFileAt programFile(QStringLiteral(CORVELLA_PROGRAM));
    ScriptedUpgradeWindows windows;
    const TAutoUpgrader wrapper(windows, false, false);
    // The check the program applies, given the signed file, the decoded public key, the wrapper's
    // product title and today's date; an empty optional means the file is taken.
    const std::optional<InfoFileRefusal> refusal =
        signedInfoFileRefusal(InfoFileValues(contentOf(info)), QByteArray::fromBase64(publicKey.toLatin1()),
                              wrapper.Upgrader->ProductTitle(), QDate::currentDate());
    QCOMPARE(!refusal, taken);

    // Given only the key and the file, corvella-info reports a "newer" line with yes or refused,
    // and exits with 0 either way.
    const ProcessRun shown = runProcess(QStringLiteral(CORVELLA_INFO), {"--key", publicKey, info});
    QVERIFY2(shown.out.contains(taken ? "\nnewer\tyes\n" : "\nnewer\trefused\n"), shown.out.constData());
    QCOMPARE(shown.exitCode, 0);
}

QTEST_MAIN(TestUpdateWrapper)
#include "TestUpdateWrapper.moc"
