// Starts the real program as a user would, in a home of its own, with a stand-in desktop opener on PATH that
// writes down every address it is asked to open.
#include "env/AppVersion.h"
#include "env/BrandTitle.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringHelpers.h"
#include "protect/StringProtection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace corvella;

class TestStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void endedWhileFirstRunWaits();
    void welcomePageOnceAtFirstStart();

private:
    QStringList opened() const;
    QString registryFile() const;
    // Runs the program until `done` holds or `milliseconds` have passed, then ends it as the system would and checks
    // that it ended cleanly: status 0, and nothing for a sanitizer to report.
    void runProgram(int milliseconds, const std::function<bool()>& done);

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    QString m_brandTitle;
    QString m_sharedFolder;
    bool m_sharedFolderExisted = false;
};

void TestStartUp::initTestCase()
{
    for (const char* folder : {"home", "config", "data", "runtime", "bin"})
        QVERIFY(QDir(m_root.path()).mkdir(folder));
    QVERIFY(QFile::setPermissions(m_root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile opener(m_root.filePath("bin/xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$OPENED\"\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));

    m_environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "BROWSER"})
        m_environment.remove(name);
    m_environment.insert("HOME", m_root.filePath("home"));
    m_environment.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
    m_environment.insert("XDG_DATA_HOME", m_root.filePath("data"));
    m_environment.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
    m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_environment.insert("OPENED", m_root.filePath("opened.txt"));
    m_environment.insert("PATH", m_root.filePath("bin") + ':' + m_environment.value("PATH"));

    m_brandTitle = QString::fromUtf8(DecryptString(protected_strings::BrandTitles.at(BrandIndex)));
    // Run by root the program keeps its shared folder in the system's variable data: leave it as it was found.
    for (const QString& base : {QStringLiteral("/var/lib"), m_root.filePath("data")}) {
        if (QFileInfo(base).isWritable()) {
            m_sharedFolder = base + '/' + m_brandTitle;
            break;
        }
    }
    // An empty one left by an earlier run that was stopped short would make the check below prove nothing.
    QDir().rmdir(m_sharedFolder);
    m_sharedFolderExisted = QDir(m_sharedFolder).exists();
}

void TestStartUp::cleanupTestCase()
{
    if (!m_sharedFolderExisted)
        QDir().rmdir(m_sharedFolder);
}

// Ended by the system after start-up and before the first-run delay is over, the program has neither opened the
// welcome page nor marked it as opened.
void TestStartUp::endedWhileFirstRunWaits()
{
    // The shared folder is start-up's last step.
    runProgram(15000, [this] { return QDir(m_sharedFolder).exists(); });
    QVERIFY(opened().isEmpty());
    QVERIFY(!QFile::exists(registryFile()));
    QDir().rmdir(m_sharedFolder);
}

QString TestStartUp::registryFile() const
{
    return m_root.filePath("config/Lumbrik/registry.conf");
}

QStringList TestStartUp::opened() const
{
    QFile file(m_root.filePath("opened.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestStartUp::runProgram(int milliseconds, const std::function<bool()>& done)
{
    QProcess program;
    program.setProcessEnvironment(m_environment);
    program.start(CORVELLA_PROGRAM, {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds && !done() && program.state() == QProcess::Running)
        QTest::qWait(50);
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, errors.constData());
    QVERIFY2(!errors.contains("Sanitizer"), errors.constData());
}

// About two seconds after the first start the welcome page opens once, and the GUID in its address is kept in the
// user's settings; the next start opens nothing.
void TestStartUp::welcomePageOnceAtFirstStart()
{
    // The mark is written right after the page is opened.
    runProgram(15000, [this] { return QSettings(registryFile(), QSettings::IniFormat).allKeys().size() == 2; });
    const QStringList firstRun = opened();
    QCOMPARE(firstRun.size(), 1);

    std::string version;
    GetAppShortVersion(version, CORVELLA_PROGRAM);
    const std::string name = m_brandTitle.toStdString();
    std::string homepage = DecryptString(protected_strings::HomepageAddress);
    if (!homepage.ends_with('/'))
        homepage += '/';
    const QRegularExpression welcome(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QString::fromStdString(
            homepage + "app/welcome.php?app=" + ReplaceInText(name, " ", "%20", false) + "&ver=" + version + "&g=")) +
        "([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})&hash=(\\d+)"));
    const QRegularExpressionMatch match = welcome.match(firstRun[0]);
    QVERIFY2(match.hasMatch(), qPrintable(firstRun[0]));
    const std::string guid = match.captured(1).toStdString();
    QCOMPARE(match.captured(2).toStdString(), CharCodeHash(name + version + guid));

    QSettings registry(registryFile(), QSettings::IniFormat);
    const QString key = QString::fromStdString("Software/Lumbrik/firstrun/" + name + "/" + version);
    QCOMPARE(registry.value(key + "/g").toString().toStdString(), guid);
    QCOMPARE(registry.value(key + "/d").toString(), QDate::currentDate().toString("yyyyMMdd"));
    QVERIFY(QDir(m_sharedFolder).exists());

    // Longer than the first-run delay: the worker has had its chance to open the page again.
    runProgram(3500, [] { return false; });
    QCOMPARE(opened(), firstRun);
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "TestStartUp.moc"
