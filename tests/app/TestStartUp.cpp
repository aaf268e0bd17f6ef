// Starts the real program as a user would, in a home of its own, with a stand-in desktop opener on PATH that
// writes down every address it is asked to open.
#include "env/AppVersion.h"
#include "env/BrandTitle.h"
#include "platform/core/Display.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringHelpers.h"
#include "protect/StringProtection.h"
#include "support/ScriptedHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

using namespace corvella;

namespace {

// Sets an environment variable, or removes it for std::nullopt, and puts it back as it was when it ends.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_previous(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentVariable() { set(m_previous); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char* m_name;
    std::optional<QByteArray> m_previous;
};

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void endedWhileFirstRunWaits();
    void welcomePageOnceAtFirstStart();
    void displayIsFound_data();
    void displayIsFound();
    void withoutDisplayEndsWithAMessage();
    void asksItsUpdateServerAtStartUp();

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

void TestStartUp::displayIsFound_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("found");

    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArrayList() << false;
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArrayList() << true;
    QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArrayList() << true;
    QTest::newRow("X11 platform, no display")
        << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArrayList() << false;
    QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArrayList() << true;
    QTest::newRow("with options") << QByteArray("vnc:size=800x600") << QByteArray() << QByteArray() << QByteArrayList()
                                  << true;
    QTest::newRow("falling back") << QByteArray("xcb;linuxfb") << QByteArray() << QByteArray() << QByteArrayList()
                                  << true;
    QTest::newRow("argument") << QByteArray() << QByteArray() << QByteArray()
                              << QByteArrayList{"corvella", "-platform", "minimal"} << true;
    QTest::newRow("argument over environment") << QByteArray("offscreen") << QByteArray() << QByteArray()
                                               << QByteArrayList{"corvella", "--platform", "xcb"} << false;
}

// An empty value in the table stands for a variable that is not set.
void TestStartUp::displayIsFound()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, found);
    const auto valueOf = [](const QByteArray& value) { return value.isEmpty() ? std::nullopt : std::optional(value); };
    const EnvironmentVariable platformVariable("QT_QPA_PLATFORM", valueOf(qpaPlatform));
    const EnvironmentVariable displayVariable("DISPLAY", valueOf(display));
    const EnvironmentVariable waylandVariable("WAYLAND_DISPLAY", valueOf(waylandDisplay));
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    QCOMPARE(platform::displayAvailable(static_cast<int>(arguments.size()), argv.data()), found);
}

// Qt would end the program with an abort and advice to reinstall it.
void TestStartUp::withoutDisplayEndsWithAMessage()
{
    QProcessEnvironment environment = m_environment;
    environment.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CORVELLA_PROGRAM, {});
    QVERIFY(program.waitForFinished(30000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(), QByteArray("corvella: no display found (DISPLAY and WAYLAND_DISPLAY are "
                                                        "not set). corvella-split splits lists without one.\n"));
}

// The program's update check goes out once at start-up, for a fresh copy of its info file; a missing file is not
// worth a word. Built without the update check, the program asks no server at all.
void TestStartUp::asksItsUpdateServerAtStartUp()
{
    ScriptedHttpServer server(QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"), true);
    m_environment.insert("CORVELLA_TEST_INFO_FILE_URL", server.url(QStringLiteral("corvella.ini")));
    runProgram(CORVELLA_UPDATE_CHECK ? 15000 : 3000, [&server] { return !server.requests().isEmpty(); });
    m_environment.remove("CORVELLA_TEST_INFO_FILE_URL");
    if (!CORVELLA_UPDATE_CHECK) {
        QCOMPARE(server.requests(), QByteArrayList{});
        return;
    }

    QCOMPARE(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    QVERIFY2(request.startsWith("GET /corvella.ini HTTP/1.1\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nCache-Control: no-cache\r\n"), request.constData());
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "TestStartUp.moc"
