// The version and build text of "the program", which each test points at a program file of its choice.
#include "config/BuildConfig.h"
#include "env/AppVersion.h"
#include "support/ElfFixture.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace corvella;

namespace {

// Converts to the local file-name encoding, the byte form the version functions take as a path.
std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

class TestAppVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realProgramFile();
    void versionOfProgram_data();
    void versionOfProgram();
    void programsOwnRecord();
    void shortVersion_data();
    void shortVersion();
    void buildFile_data();
    void buildFile();
    void buildFileThatIsAFolder();

private:
    // A program of version 1.0.0.114 in a folder of its own, where the tests put "v.dat".
    // Makes `folder` the program's folder, with a program file of version 1.0.0.114; returns the build file's path,
    // empty when the program file could not be written.
    QString programWithBuildFile(QTemporaryDir& folder);

    // Kept as a member so that the program-file setting made in programWithBuildFile outlives that
    // call and lasts for the whole test.
    std::optional<ProgramFileAt> m_programFile;
};

void TestAppVersion::realProgramFile()
{
    QCOMPARE(QString::fromStdString(platform::programFilePath()), QCoreApplication::applicationFilePath());
    // The program folder carries a trailing '/', which applicationDirPath lacks.
    QCOMPARE(QString::fromStdString(platform::programFolder()), QCoreApplication::applicationDirPath() + '/');
}

void TestAppVersion::versionOfProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shortVersion");

    QTest::newRow("major 0") << PROGRAM_WITH_RECORD << QList{0, 9, 0, 0} << true << "0.9.0.0"
                             << "0.00";
    QTest::newRow("no record") << PROGRAM_WITHOUT_RECORD << QList{1, 0, 0, 0} << false << "1.0.0.0"
                               << "1.00";
    const QDir fixtures = QFileInfo(PROGRAM_WITH_RECORD).dir();
    // A missing file and a folder fall back the same way as a file without a record.
    QTest::newRow("no file") << fixtures.filePath("no-such-program") << QList{1, 0, 0, 0} << false << "1.0.0.0"
                             << "1.00";
    QTest::newRow("a folder") << fixtures.path() << QList{1, 0, 0, 0} << false << "1.0.0.0"
                              << "1.00";
}

void TestAppVersion::versionOfProgram()
{
    QFETCH(QString, program);
    QFETCH(QList<int>, numbers);
    QFETCH(bool, found);
    QFETCH(QString, version);
    QFETCH(QString, shortVersion);

    const ProgramFileAt programFile(Native(program));
    // An empty name stands for the program file set just above, so both names must give the same
    // results.
    for (const std::string& fileName : {std::string(), Native(program)}) {
        // Seeded with -1 to show that all four out-parameters are written even when nothing is
        // found.
        QList<int> read(4, -1);
        QCOMPARE(GetFileVersionNumbers(fileName, read[0], read[1], read[2], read[3]), found);
        QCOMPARE(read, numbers);
        std::string text;
        QCOMPARE(GetAppShortVersion(text, fileName), found);
        QCOMPARE(QString::fromStdString(text), shortVersion);
    }
    std::string text;
    // The full version joins all four numbers with dots.
    GetAppVersion(text);
    QCOMPARE(QString::fromStdString(text), version);
    // With no v.dat beside the program, the build is the short version, and the return value
    // follows whether a record was found.
    QCOMPARE(GetAppBuild(text), found);
    QCOMPARE(QString::fromStdString(text), shortVersion);
}

void TestAppVersion::programsOwnRecord()
{
    std::string build;
    std::string shortVersion;
    // The test program's own record must match build_config::FileVersion.
    const ProgramFileAt programFile(std::string(CORVELLA_PROGRAM));
    QVERIFY(GetAppShortVersion(shortVersion, {}));
    QVERIFY(GetAppBuild(build));
    QCOMPARE(QString::fromStdString(build), QString::fromStdString(shortVersion));
    std::string version;
    GetAppVersion(version);
    QCOMPARE(QString::fromStdString(version), build_config::FileVersion);
}

void TestAppVersion::shortVersion_data()
{
    QTest::addColumn<QList<int>>("fileVersion");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");

    QTest::newRow("1.0.0.114") << QList{1, 0, 0, 114} << QList{1, 0, 0, 114} << true << "1.114";
    QTest::newRow("1.0.0.5") << QList{1, 0, 0, 5} << QList{1, 0, 0, 5} << true << "1.05";
    QTest::newRow("1.0.0.10") << QList{1, 0, 0, 10} << QList{1, 0, 0, 10} << true << "1.10";
    QTest::newRow("1.0.0.0") << QList{1, 0, 0, 0} << QList{1, 0, 0, 0} << true << "1.00";
    QTest::newRow("2.3.0.5") << QList{2, 3, 0, 5} << QList{2, 3, 0, 5} << true << "2.05";
    QTest::newRow("3.0.0.10") << QList{3, 0, 0, 10} << QList{3, 0, 0, 10} << true << "3.10";
    QTest::newRow("1.2.3.4") << QList{1, 2, 3, 4} << QList{1, 2, 3, 4} << true << "1.04";
    QTest::newRow("0.0.0.7") << QList{0, 0, 0, 7} << QList{0, 0, 0, 7} << true << "0.07";
    QTest::newRow("0.0.0.0") << QList{0, 0, 0, 0} << QList{1, 0, 0, 0} << false << "1.00";
    // 65535 is the largest value a std::uint16_t field can hold.
    QTest::newRow("highest") << QList{65535, 65535, 65535, 65535} << QList{65535, 65535, 65535, 65535} << true
                             << "65535.65535";
}

void TestAppVersion::shortVersion()
{
    QFETCH(QList<int>, fileVersion);
    QFETCH(QList<int>, numbers);
    QFETCH(bool, found);
    QFETCH(QString, text);

    QTemporaryDir folder;
    const QString program = folder.filePath("program");
    QVERIFY(writeContent(program, ElfWithVersion({std::uint16_t(fileVersion[0]), std::uint16_t(fileVersion[1]),
                                                  std::uint16_t(fileVersion[2]), std::uint16_t(fileVersion[3])})));

    QList<int> read(4, -1);
    QCOMPARE(GetFileVersionNumbers(Native(program), read[0], read[1], read[2], read[3]), found);
    QCOMPARE(read, numbers);
    std::string shortText;
    QCOMPARE(GetAppShortVersion(shortText, Native(program)), found);
    QCOMPARE(QString::fromStdString(shortText), text);
}

QString TestAppVersion::programWithBuildFile(QTemporaryDir& folder)
{
    const QString program = folder.filePath("corvella");
    // An empty return tells the caller that setup failed; each caller checks it with QVERIFY.
    if (!writeContent(program, ElfWithVersion({1, 0, 0, 114})))
        return {};
    // emplace replaces the program-file setting of any earlier row.
    m_programFile.emplace(program);
    return folder.filePath("v.dat");
}

void TestAppVersion::buildFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    // The file is split at CR or at LF; the name before the first '=' matches "v" in either case,
    // and the value after it is kept untrimmed.
    QTest::newRow("only line") << QByteArray("v=2.5 beta") << "2.5 beta" << true;
    QTest::newRow("name in upper case") << QByteArray("V=7\r\n") << "7" << true;
    QTest::newRow("value untrimmed, cut at the first =") << QByteArray("v= 2=3 \n") << " 2=3 " << true;
    QTest::newRow("first v wins") << QByteArray("v=first\r\nv=second\r\n") << "first" << true;
    // "v", "w=1", "=2" and "vv=3" do not match, so "4" is the first v entry.
    QTest::newRow("other lines skipped") << QByteArray("v\nw=1\n=2\nvv=3\nv=4") << "4" << true;
    QTest::newRow("CR ends lines") << QByteArray("a=1\rv=cr\rb=2") << "cr" << true;
    QTest::newRow("LF ends lines") << QByteArray("a=1\nv=lf\nb=2") << "lf" << true;
    // The name here is "v " with a blank, which does not match, so the build falls back to the
    // program's short version, "1.114".
    QTest::newRow("blanks around =") << QByteArray("v = 1\r\n") << "1.114" << true;
    QTest::newRow("empty value") << QByteArray("v=\r\n") << "1.114" << true;
    // The first v entry wins even when its value is empty, and the empty value then falls back to
    // "1.114"; the later "v=2" is never read.
    QTest::newRow("empty first v, second ignored") << QByteArray("v=\r\nv=2\r\n") << "1.114" << true;
    QTest::newRow("no v entry") << QByteArray("version=2\r\nbuild\r\n") << "1.114" << true;
    // The result stays true in every row, because the program file has a version record.
    QTest::newRow("empty file") << QByteArray() << "1.114" << true;
}

void TestAppVersion::buildFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(bool, found);

    QTemporaryDir folder;
    const QString buildFilePath = programWithBuildFile(folder);
    QVERIFY(!buildFilePath.isEmpty());
    QVERIFY(writeContent(buildFilePath, content));
    std::string build;
    QCOMPARE(GetAppBuild(build), found);
    QCOMPARE(QString::fromStdString(build), text);
}

void TestAppVersion::buildFileThatIsAFolder()
{
    QTemporaryDir folder;
    const QString buildFilePath = programWithBuildFile(folder);
    QVERIFY(!buildFilePath.isEmpty());
    // A folder in place of v.dat is read as no build file, so the fallback applies.
    QVERIFY(QDir().mkdir(buildFilePath));
    std::string build;
    QVERIFY(GetAppBuild(build));
    QCOMPARE(QString::fromStdString(build), "1.114");
}

QTEST_GUILESS_MAIN(TestAppVersion)
#include "TestAppVersion.moc"
