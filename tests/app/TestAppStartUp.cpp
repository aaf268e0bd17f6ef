// The program's start-up wiring in this process, with the machine it touches replaced.
#include "app/StartUp.h"
#include "env/BrandTitle.h"
#include "forms/Main.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/CrashReporter.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringProtection.h"
#include "support/AwaitWorkers.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvella;

class TestAppStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyStepRuns();
    void failedStepEndsStartUpButNotTheWindow();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    FixedDebugger m_noDebugger{false};
    RecordingUrlOpener m_opener;
    ScriptedMessageBox m_messages;
    ScriptedInputBox m_inputs;
    RecordingMailClient m_mails;
};

void TestAppStartUp::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    platform::setApplicationTitle(QStringLiteral("Corvella"));
}

void TestAppStartUp::cleanup()
{
    awaitWorkers();
    platform::setExceptionActionHandler({});
    m_messages.takeShown();
}

// The first-run report opens its page from a worker, the crash reporter asks for the user's e-mail address, and the
// shared data folder is made.
void TestAppStartUp::everyStepRuns()
{
    QVERIFY(QDir(m_root->path()).mkdir("data"));
    const SystemFolderAt systemFolder(m_root->filePath("data"));
    const ProgramFileAt programFile(m_root->filePath("corvella"));
    const RegistryAt registry(m_root->filePath("registry.ini"));

    InitAppEnvironment(std::chrono::milliseconds(0));

    QVERIFY(QDir(m_root->filePath("data/Corvella")).exists());
    QList<RecordingUrlOpener::Opened> opened;
    QTRY_VERIFY_WITH_TIMEOUT((opened += m_opener.takeOpened(), !opened.isEmpty()), 10000);
    QVERIFY(opened.front().url.find("app=Corvella&") != std::string::npos);
    QTRY_VERIFY(opened.front().thread.isNull());

    platform::sendCrashReport(QStringLiteral("report"));
    QCOMPARE(m_inputs.takeShown().size(), 1);
    QCOMPARE(m_mails.takeComposed().size(), 1);
}

// Under a debugger a missing all-users folder is an error: it is shown, what start-up would do after it is not done,
// and the window opens with its title all the same.
void TestAppStartUp::failedStepEndsStartUpButNotTheWindow()
{
    const FixedDebugger debugger(true);
    const SystemFolderAt noSystemFolder(std::string{});
    const ProgramFileAt programFile(m_root->filePath("bin/corvella"));
    const RegistryAt registry(m_root->filePath("registry.ini"));
    bool laterStepRan = false;

    TfrmMain window([&] {
        InitAppEnvironment(std::chrono::hours(1));
        laterStepRan = true;
    });
    window.show();

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(m_messages.takeTexts(), QStringList{"Failed to get ApplicationDataPath_AllUser"});
    QVERIFY(!laterStepRan);
    const QString brandTitle = QString::fromUtf8(DecryptString(protected_strings::BrandTitles.at(BrandIndex)));
    QCOMPARE(window.windowTitle(), brandTitle);
    // The steps before the failed one did run.
    platform::sendCrashReport(QStringLiteral("report"));
    QCOMPARE(m_inputs.takeShown().size(), 1);
}

QTEST_MAIN(TestAppStartUp)
#include "TestAppStartUp.moc"
