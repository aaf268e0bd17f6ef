// Folders and the shared data folder, on a temporary tree that stands in for the system's folders.
#include "env/AppEnvironment.h"
#include "env/Folders.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/system/Errors.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/SystemFolder.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvella;

namespace {

// Converts to the local file-name encoding, the byte form the functions under test take as a path.
std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Every folder below `root`, by its path relative to it.
QStringList foldersBelow(const QString& root)
{
    QStringList folders;
    // Hidden is needed so that ".local" is listed; the list is sorted below so that comparisons do
    // not depend on directory order.
    QDirIterator entries(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        folders.append(QDir(root).relativeFilePath(entries.next()));
    folders.sort();
    return folders;
}

// Keeps the permission and special-mode bits; a failed stat gives mode_t(-1), so a missing path
// never equals 0700.
mode_t permissionsOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// The user's data folder is `path` while this lives.
class DataHomeAt
{
public:
    // Records whether the variable was set at all, so that the destructor can tell "unset" from
    // "set to empty".
    explicit DataHomeAt(const QString& path)
        : m_saved(qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    // Restores the earlier value, or removes the variable if there was none.
    ~DataHomeAt()
    {
        if (m_saved)
            qputenv("XDG_DATA_HOME", *m_saved);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    // Not copyable, so that only one object restores the variable.
    DataHomeAt(const DataHomeAt&) = delete;
    DataHomeAt& operator=(const DataHomeAt&) = delete;

private:
    std::optional<QByteArray> m_saved;
};

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void createDirectoryPath_data();
    void createDirectoryPath();
    void folderExists_data();
    void folderExists();
    void allUsersAppDataPath_data();
    void allUsersAppDataPath();
    void sharedDataFolder_data();
    void sharedDataFolder();
    void sharedDataFolderUnderDebuggerWithoutAllUsersFolder();
    void sharedDataFolderInMissingUserDataFolder_data();
    void sharedDataFolderInMissingUserDataFolder();
    void systemAllUsersFolder();

private:
    // A new temporary tree for each test; assigning it in init deletes the previous test's tree.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_savedCurrent;
};

void TestEnvironment::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Saved because createDirectoryPath changes the current folder to the root.
    m_savedCurrent = QDir::currentPath();
    platform::setApplicationTitle(QStringLiteral("Corvella"));
}

void TestEnvironment::cleanup()
{
    // Put back before the next init deletes the root that is still current.
    QDir::setCurrent(m_savedCurrent);
}

void TestEnvironment::createDirectoryPath_data()
{
    // Paths are relative to the temporary root; "%1/" puts the root in front. Relative paths run in the root.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");
    // Only B and C are created, level by level, below the existing A.
    QTest::newRow("only the missing levels") << QStringList{"A"} << "%1/A/B/C" << QStringList{"A", "A/B", "A/B/C"};
    // Doubled separators collapse and the trailing one is ignored, so only A and A/B appear.
    QTest::newRow("doubled and trailing separators") << QStringList{} << "%1//A//B/" << QStringList{"A", "A/B"};
    QTest::newRow("existing folder") << QStringList{"A"} << "%1/A" << QStringList{"A"};
    // A relative path whose first folder is missing creates nothing, not even that first folder.
    QTest::newRow("relative, first folder missing") << QStringList{} << "A/B" << QStringList{};
    QTest::newRow("relative, first folder present") << QStringList{"A"} << "A/B/C" << QStringList{"A", "A/B", "A/B/C"};
    // "file" is a regular file, so B cannot go below it; the expected list shows nothing new, and
    // the call throws nothing that would stop the test.
    QTest::newRow("a file in the way") << QStringList{} << "%1/file/B" << QStringList{};
}

void TestEnvironment::createDirectoryPath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    const QString root = m_root->path();
    // The file exists in every row, so only folders show up in the result.
    QVERIFY(writeContent(root + "/file", {}));
    for (const QString& folder : existing)
        QVERIFY(QDir(root).mkpath(folder));
    // Makes relative rows resolve against the temporary root.
    QVERIFY(QDir::setCurrent(root));

    CreateDirectoryPath(native(path.contains("%1") ? path.arg(root) : path));

    QCOMPARE(foldersBelow(root), after);
}

void TestEnvironment::folderExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("folder") << "%1/folder" << true;
    QTest::newRow("folder with trailing separator") << "%1/folder/" << true;
    QTest::newRow("file") << "%1/file" << false;
    QTest::newRow("missing") << "%1/missing" << false;
    // An empty path is never reported as a folder.
    QTest::newRow("empty") << QString() << false;
}

void TestEnvironment::folderExists()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QVERIFY(QDir(m_root->path()).mkdir("folder"));
    QVERIFY(writeContent(m_root->filePath("file"), {}));
    QCOMPARE(FolderExists(native(path.arg(m_root->path()))), exists);
}

void TestEnvironment::allUsersAppDataPath_data()
{
    // "%1" is the temporary root; the program lives in %1/bin. An empty all-users folder is one the system lacks.
    QTest::addColumn<QString>("allUsers");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("debugger");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fails");
    // The result is the all-users folder, the title trimmed of surrounding blanks, and one
    // trailing '/'.
    QTest::newRow("named after the title") << "%1/data"
                                           << "Corvella" << false << "%1/data/Corvella/" << false;
    QTest::newRow("title trimmed") << "%1/data"
                                   << " \tCorvella Pro (Free) \r\n"
                                   << false << "%1/data/Corvella Pro (Free)/" << false;
    // Extra trailing separators, on the folder or on the title, reduce to one.
    QTest::newRow("trailing separators reduced") << "%1/data//"
                                                 << "Corvella/" << false << "%1/data/Corvella/" << false;
    QTest::newRow("a debugger changes nothing") << "%1/data"
                                                << "Corvella" << true << "%1/data/Corvella/" << false;
    // An empty or blank all-users folder falls back to the program's folder, root/bin/.
    QTest::newRow("none: program folder") << ""
                                          << "Corvella" << false << "%1/bin/" << false;
    QTest::newRow("blank: program folder") << " \t"
                                           << "Corvella" << false << "%1/bin/" << false;
    // Under a debugger the fallback also throws, yet the expected path shows the out-parameter
    // already holds the program folder.
    QTest::newRow("none under a debugger") << ""
                                           << "Corvella" << true << "%1/bin/" << true;
}

void TestEnvironment::allUsersAppDataPath()
{
    QFETCH(QString, allUsers);
    QFETCH(QString, title);
    QFETCH(bool, debugger);
    QFETCH(QString, path);
    QFETCH(bool, fails);
    const QString root = m_root->path();
    const SystemFolderAt systemFolder(allUsers.contains("%1") ? allUsers.arg(root) : allUsers);
    const ProgramFileAt programFile(root + "/bin/corvella");
    const FixedDebugger fixedDebugger(debugger);
    platform::setApplicationTitle(title);

    // Seeded so that the comparison proves the call overwrote it, including when it threw.
    std::string got = "left over";
    try {
        GetAllUsersAppDataPath(got);
        QVERIFY(!fails);
    } catch (const OperationError& error) {
        QVERIFY(fails);
        // The exact message the error carries.
        QCOMPARE(error.what(), "Failed to get ApplicationDataPath_AllUser");
    }
    QCOMPARE(QString::fromStdString(got), path.arg(root));
}

void TestEnvironment::sharedDataFolder_data()
{
    QTest::addColumn<int>("majorVersion");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("after");
    const QStringList created{"data", "data/Corvella"};
    // Version 0, 4, 6 and 10 all create the folder; only major version 5 leaves it out.
    QTest::newRow("version unknown") << 0 << "Corvella" << created;
    QTest::newRow("major 4") << 4 << "Corvella" << created;
    QTest::newRow("major 5: none") << 5 << "Corvella" << QStringList{"data"};
    QTest::newRow("major 6") << 6 << "Corvella" << created;
    QTest::newRow("title trimmed") << 10 << "  Corvella \t" << created;
    // The creation makes one folder only, so a title the file system reads as two fails without a word.
    QTest::newRow("title that is no folder name") << 10 << "Corvella/Pro" << QStringList{"data"};
}

void TestEnvironment::sharedDataFolder()
{
    QFETCH(int, majorVersion);
    QFETCH(QString, title);
    QFETCH(QStringList, after);
    QVERIFY(QDir(m_root->path()).mkdir("data"));
    const SystemFolderAt systemFolder(m_root->filePath("data"));
    const WindowsVersionOf windowsVersion(majorVersion);
    platform::setApplicationTitle(title);

    createSharedDataFolder();
    QCOMPARE(foldersBelow(m_root->path()), after);
    // Once there, it stays as it is.
    createSharedDataFolder();
    QCOMPARE(foldersBelow(m_root->path()), after);
}

void TestEnvironment::sharedDataFolderUnderDebuggerWithoutAllUsersFolder()
{
    // With no all-users folder and a debugger present, creation throws before anything is made.
    const SystemFolderAt noSystemFolder(std::string{});
    const ProgramFileAt programFile(m_root->filePath("bin/corvella"));
    const FixedDebugger debugger(true);
    QVERIFY_THROWS_EXCEPTION(OperationError, createSharedDataFolder());
    QCOMPARE(foldersBelow(m_root->path()), QStringList{});
}

void TestEnvironment::sharedDataFolderInMissingUserDataFolder_data()
{
    // Folders relative to the temporary root. The all-users folder stands for what the system gives; the user's data
    // folder is home/.local/share, as XDG_DATA_HOME says, in an account that has none of it yet.
    QTest::addColumn<QString>("allUsers");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("after");
    // The user's data folder and both of its parents, all missing at the start.
    const QStringList dataHome{"home", "home/.local", "home/.local/share"};
    QTest::newRow("user's data folder") << "home/.local/share"
                                        << "Corvella" << dataHome + QStringList{"home/.local/share/Corvella"};
    QTest::newRow("given with a trailing separator")
        << "home/.local/share/"
        << "Corvella" << dataHome + QStringList{"home/.local/share/Corvella"};
    // When the all-users folder lies outside the user's data folder, nothing is created at all.
    QTest::newRow("the system's folder is never made") << "var/lib"
                                                       << "Corvella" << QStringList{};
    // The user's data folders are made, but the title with a slash is not.
    QTest::newRow("title that is no folder name") << "home/.local/share"
                                                  << "Corvella/Pro" << dataHome;
}

void TestEnvironment::sharedDataFolderInMissingUserDataFolder()
{
    QFETCH(QString, allUsers);
    QFETCH(QString, title);
    QFETCH(QStringList, after);
    const QString root = m_root->path();
    // Points XDG_DATA_HOME at a folder that does not exist yet.
    const DataHomeAt dataHome(root + "/home/.local/share");
    const SystemFolderAt systemFolder(root + '/' + allUsers);
    // Version 10, so the major-5 case does not apply.
    const WindowsVersionOf windowsVersion(10);
    platform::setApplicationTitle(title);

    createSharedDataFolder();

    QCOMPARE(foldersBelow(root), after);
    // The user's data folder and its parents are the user's alone; the shared folder in it is made as any other.
    for (const QString& folder : after) {
        // The shared Corvella folder is skipped; every other folder in the list must be mode 0700.
        if (!folder.endsWith(QLatin1String("/Corvella")))
            QCOMPARE(permissionsOf(root + '/' + folder), mode_t(0700));
    }
}

// The system's answer: /var/lib for a process that may write there, else the user's XDG data home. Only compared,
// never created.
void TestEnvironment::systemAllUsersFolder()
{
    std::string path;
    {
        // Scoped to the call, so XDG_DATA_HOME is restored before the comparisons.
        const DataHomeAt dataHome(m_root->path());
        GetCommonAppDataPath(path);
    }
    // Mirrors the rule the test expects: /var/lib if the process may write there, otherwise the
    // data home set above.
    QCOMPARE(QString::fromStdString(path), ::access("/var/lib", W_OK) == 0 ? "/var/lib" : m_root->path());
    // An index one past kCommonAppDataFolder gives an empty path.
    QCOMPARE(platform::SystemFolder::instance().path(platform::kCommonAppDataFolder + 1), std::string());
}

QTEST_GUILESS_MAIN(TestEnvironment)
#include "TestEnvironment.moc"
