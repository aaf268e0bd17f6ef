#include "support/FileContent.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Splitting again into a folder on a file system that keeps no owners or modes, which refuses to set them.
class TestSplitWithoutModes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesAListWithNothingToKeep_data();
    void replacesAListWithNothingToKeep();
};

void TestSplitWithoutModes::replacesAListWithNothingToKeep_data()
{
    QTest::addColumn<int>("replacedMode");
    QTest::addColumn<bool>("replaced");
    // A new list gets 0644 here, as every file on such a file system has one mode.
    QTest::newRow("the list's mode is every file's") << 0644 << true;
    QTest::newRow("a private list would be opened up") << 0600 << false;
    QTest::newRow("a read-only list") << 0444 << false;
}

void TestSplitWithoutModes::replacesAListWithNothingToKeep()
{
    QFETCH(int, replacedMode);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    QVERIFY(writeContent(folder.filePath("s.txt"), "new@example.org\n"));
    const QString list = folder.filePath("out/email1-0000001.txt");
    QVERIFY(writeContent(list, "old@example.org\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(list).constData(), mode_t(replacedMode)), 0);

    QProcess split;
    split.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", NO_MODES_FILE_SYSTEM);
    // An AddressSanitizer build would otherwise refuse a library loaded before its own.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    split.setProcessEnvironment(environment);
    split.start("/bin/sh", {"-c", R"(umask 022 && exec "$0" "$@")", CORVELLA_SPLIT, "-d", "out", "s.txt"});
    QVERIFY(split.waitForFinished(60000));
    const QByteArray told = split.readAllStandardError();
    QCOMPARE(split.exitCode(), replaced ? 0 : 1);
    QCOMPARE(contentOf(list), replaced ? "new@example.org\r\n" : "old@example.org\r\n");
    if (!replaced)
        QVERIFY2(told.startsWith("corvella-split: Cannot create file out/email1-0000001.txt: "), told.constData());
}

QTEST_GUILESS_MAIN(TestSplitWithoutModes)
#include "TestSplitWithoutModes.moc"
