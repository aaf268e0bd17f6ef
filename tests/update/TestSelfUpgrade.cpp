// One update from end to end with the real pieces: the engine, the program's update windows answered as a user
// would, nginx, and the upgrader this test carries, which puts the new version in place and starts it.
#include "support/FixedMachine.h"
#include "support/NginxServer.h"
#include "update/AutoUpgrader.h"
#include "update/windows/UpdateWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSelfUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newVersionReplacesTheProgramAndStarts();
};

void TestSelfUpgrade::newVersionReplacesTheProgramAndStarts()
{
    NginxServer nginx;
    QString why;
    QVERIFY2(nginx.start(why), qPrintable(why));
    QVERIFY(nginx.putFile(QStringLiteral("v2/corvella"), programV2));
    QVERIFY(nginx.putFile(QStringLiteral("corvella.ini"),
                          "#version=2.0\r\n#url=" + nginx.url(QStringLiteral("v2/corvella")).toUtf8() +
                              "\r\n#message={Faster splits}\r\n"));

    QTemporaryDir machine;
    QVERIFY(QDir(machine.path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(machine.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(machine.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(machine.filePath(QStringLiteral("runtime"))));
    const QString program = machine.filePath(QStringLiteral("program/corvella"));
    QFile installed(program);
    QVERIFY(installed.open(QIODevice::WriteOnly));
    installed.write(programV1);
    installed.close();
    QVERIFY(installed.setPermissions(installed.permissions() | QFile::ExeOwner));
    ProgramFileAt programFile(program);

    UpdateWindows windows;
    TauAutoUpgrader engine(windows);
    bool closed = false;
    engine.OnDoOwnCloseAppMethod = [&closed] { closed = true; };
    engine.VersionControl = TauAutoUpgraderVersionControl::byNumber;
    engine.VersionNumber = QStringLiteral("1.114");
    engine.ShowMessages = mAskUpgrade;
    engine.setInfoFileURL(nginx.url(QStringLiteral("corvella.ini")));
    // The user agrees to the update and, on the finished page, lets it install.
    QTimer user;
    connect(&user, &QTimer::timeout, [] {
        clickWhenShown(QStringLiteral("YesBtn"));
        clickWhenShown(QStringLiteral("FinishBtn"));
    });
    user.start(50);
    QVERIFY(engine.CheckUpdate());

    QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(machine.filePath(QStringLiteral("program/marker"))),
                              QByteArray("v2 /afterupgrade\n"), 30000);
    QCOMPARE(fileBytes(program), programV2);
    QVERIFY(QFileInfo(program).isExecutable());
    QVERIFY(!QFileInfo::exists(program + QStringLiteral(".uTMP")));
}

QTEST_MAIN(TestSelfUpgrade)
#include "TestSelfUpgrade.moc"
