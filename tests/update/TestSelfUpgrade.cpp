// One update from end to end with the real pieces: the engine, the program's update windows answered as a user
// would, nginx, and the upgrader this test carries, which puts the new version in place and starts it.
#include "support/FileContent.h"
#include "support/FixedMachine.h"
#include "support/NginxServer.h"
#include "support/ScriptedDialogs.h"
#include "support/StandInProgram.h"
#include "support/UpdateSigner.h"
#include "update/AutoUpgrader.h"
#include "update/windows/UpdateWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace corvella;

namespace {

// Version 2 writes down, beside itself, that it ran and with which parameters.
const QByteArray programV1 = "#!/bin/sh\necho v1 \"$@\" > \"$(dirname \"$0\")/marker\"\n";
const QByteArray programV2 = "#!/bin/sh\necho v2 \"$@\" > \"$(dirname \"$0\")/marker\"\n";

// Clicks the button of that name, in whichever window shows it, once it is enabled.
void clickWhenShown(const QString& buttonName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* button = window->findChild<QPushButton*>(buttonName);
        if (button && window->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

} // namespace

class TestSelfUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void newVersionReplacesTheProgramAndStarts();
    void upgraderOnlyInAPrivateFolder();

private:
    // Runs one check whose update the user accepts and lets install; true when the engine closed the program.
    bool runUpdate();

    NginxServer m_nginx;
    UpdateSigner m_signer;
    std::unique_ptr<QTemporaryDir> m_machine;
    QString m_program;
    QString m_runtime;
};

void TestSelfUpgrade::initTestCase()
{
    QString why;
    QVERIFY2(m_nginx.start(why), qPrintable(why));
    QVERIFY(m_nginx.putFile(QStringLiteral("v2/corvella"), programV2));
    // Signed as a distributor publishes it.
    QVERIFY(m_nginx.putFile(
        QStringLiteral("corvella.ini"),
        m_signer.signedInfo(
            "#version=2.0\r\n#product=Corvella\r\n#url=" + m_nginx.url(QStringLiteral("v2/corvella")).toUtf8() +
            "\r\n#message={Faster splits}\r\n" + UpdateSigner::proofEntries("url", programV2))));
}

// Version 1 installed in a program folder of its own, and a runtime folder only the user can write.
void TestSelfUpgrade::init()
{
    m_machine = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_machine->path()).mkpath(QStringLiteral("program")));
    m_runtime = m_machine->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir(m_machine->path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
    m_program = m_machine->filePath(QStringLiteral("program/corvella"));
    QFile installed(m_program);
    QVERIFY(installed.open(QIODevice::WriteOnly));
    installed.write(programV1);
    installed.close();
    QVERIFY(installed.setPermissions(installed.permissions() | QFile::ExeOwner));
}

bool TestSelfUpgrade::runUpdate()
{
    ProgramFileAt programFile(m_program);
    UpdateWindows windows;
    TauAutoUpgrader engine(windows);
    StandInProgram program;
    engine.setProgramProcess(program.identity());
    bool closed = false;
    engine.OnDoOwnCloseAppMethod = [&closed, &program] {
        closed = true;
        program.end();
    };
    engine.VersionControl = TauAutoUpgraderVersionControl::byNumber;
    engine.VersionNumber = QStringLiteral("1.114");
    engine.ShowMessages = mAskUpgrade;
    engine.setUpdatePublicKey(m_signer.publicKey());
    engine.setProductTitle(QStringLiteral("corvella"));
    engine.setInfoFileURL(m_nginx.url(QStringLiteral("corvella.ini")));
    // The user agrees to the update and, on the finished page, lets it install.
    QTimer user;
    connect(&user, &QTimer::timeout, [] {
        clickWhenShown(QStringLiteral("YesBtn"));
        clickWhenShown(QStringLiteral("FinishBtn"));
    });
    user.start(50);
    if (!engine.CheckUpdate())
        return false;
    const bool ended = QTest::qWaitFor(
        [&] { return !engine.Busy() && !windows.WizardExists() && !engine.UpgradeFiles().isEmpty(); }, 30000);
    return ended && closed;
}

// The user's own files beside the program stay as they are, even one whose name looks like a waiting update file.
void TestSelfUpgrade::newVersionReplacesTheProgramAndStarts()
{
    const QString notes = m_machine->filePath(QStringLiteral("program/notes.txt"));
    QVERIFY(writeContent(notes, "my notes"));
    QVERIFY(writeContent(notes + QStringLiteral(".uTMP"), "my other notes"));
    QVERIFY(runUpdate());
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(m_machine->filePath(QStringLiteral("program/marker"))),
                              QByteArray("v2 /afterupgrade\n"), 30000);
    QCOMPARE(contentOf(m_program), programV2);
    QCOMPARE(contentOf(notes), "my notes");
    QCOMPARE(contentOf(notes + QStringLiteral(".uTMP")), "my other notes");
    QVERIFY(QFileInfo(m_program).isExecutable());
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral(".uTMP")));
}

// Where others may write, a program put there could be swapped before it runs: nothing is run, the program goes on,
// and the downloaded file, which no upgrader will install, is gone with the check.
void TestSelfUpgrade::upgraderOnlyInAPrivateFolder()
{
    QVERIFY(QFile::setPermissions(m_runtime, QFile::permissions(m_runtime) | QFile::WriteOther | QFile::ExeOther));
    ScriptedMessageBox messageBox;
    QVERIFY(!runUpdate());
    QCOMPARE(messageBox.takeTexts(), QStringList{FmtLoadMsg(32, {m_runtime})});
    QCOMPARE(contentOf(m_program), programV1);
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral(".uTMP")));
    QVERIFY(QDir(m_runtime).isEmpty());
}

QTEST_MAIN(TestSelfUpgrade)
#include "TestSelfUpgrade.moc"
