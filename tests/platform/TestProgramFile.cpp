#include "support/FileContent.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathOutlivesAReplacedFile();
};

// A second copy of the program still runs while an update puts a new file in its place: it must still know the path
// it was started from, to hand it to its own upgrader.
void TestProgramFile::pathOutlivesAReplacedFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("corvella"));
    QVERIFY(QFile::copy(QStringLiteral(PRINT_PROGRAM_FILE), program));
    QProcess running;
    running.start(program, {});
    QVERIFY(running.waitForStarted());
    QVERIFY(running.waitForReadyRead());
    QCOMPARE(running.readLine(), "running\n");

    QVERIFY(writeContent(program + QStringLiteral(".new"), "new version"));
    QVERIFY(::rename(QFile::encodeName(program + QStringLiteral(".new")).constData(),
                     QFile::encodeName(program).constData()) == 0);
    running.closeWriteChannel();
    QVERIFY(running.waitForFinished());
    QCOMPARE(running.readAllStandardOutput(), QFile::encodeName(program) + '\n');
}

QTEST_GUILESS_MAIN(TestProgramFile)
#include "TestProgramFile.moc"
