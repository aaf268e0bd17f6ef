/*
 * Runs the split tool with a destination folder its user may enter and write into but not list,
 * and checks that it still refuses to write a list file over a source file given inside that
 * folder. When the test runs as root, the split goes through setpriv as an unprivileged user, and
 * the test is skipped if that switch is not possible. The checks cover the exact message, exit
 * code 1, the folder holding only the source, and that source keeping its bytes.
 */
#include "support/RunProcess.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user the split runs as when the tests run as root: one who owns nothing here.
constexpr uid_t kUnprivileged = 65534;

void writeLines(const QString& path, const QByteArray& name, int lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 1; line <= lines; ++line)
        file.write(name + "-" + QByteArray::number(line) + "@example.org\n");
}

} // namespace

// A user who may write into the destination folder but not list it; root may list any folder, so the split runs
// as another user then.
class TestSplitUnlistableFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourceInTheFolderIsNotReplaced();
};

void TestSplitUnlistableFolder::sourceInTheFolderIsNotReplaced()
{
    QString program = CORVELLA_SPLIT;
    QStringList arguments;
    const bool root = ::geteuid() == 0;
    if (root) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("Running as root, and setpriv is not there to run the split as another user");
        program = setpriv;
        arguments = {QString("--reuid=%1").arg(kUnprivileged), QString("--regid=%1").arg(kUnprivileged),
                     "--clear-groups"};
        // A trial run of "true" under the same switch makes a failure to change user skip the
        // test, rather than fail the split checks.
        const ProcessRun probe = runProcess(program, arguments + QStringList{"true"});
        if (probe.exitCode != 0)
            QSKIP(qPrintable("Running as root, and cannot switch to another user: " + probe.err));
        arguments << CORVELLA_SPLIT;
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString destination = folder.filePath("wx");
    QVERIFY(QDir(folder.path()).mkdir("wx"));
    const QString source = folder.filePath("a.txt");
    const QString listSource = destination + "/email1-0000001.txt";
    writeLines(source, "a", 25);
    writeLines(listSource, "kept", 5);
    const QByteArray kept = [&] {
        QFile file(listSource);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Only as root is ownership moved to the split's user; otherwise the `!root` short-circuits
    // and chown is never called.
    for (const QString& path : {folder.path(), destination, source, listSource})
        QVERIFY(!root || ::chown(QFile::encodeName(path), kUnprivileged, kUnprivileged) == 0);
    QCOMPARE(::chmod(QFile::encodeName(folder.path()), 0755), 0);
    // 0333 grants write and search but not read, so files can be created inside but the folder
    // cannot be listed; the 0755 parent lets the user reach it.
    QCOMPARE(::chmod(QFile::encodeName(destination), 0333), 0);

    // The second source names the file the first list would get, so the clash can only be found
    // from the names, not by listing the folder.
    const ProcessRun run = runProcess(
        program, arguments + QStringList{"-d", "wx", "-n", "10", "a.txt", "wx/email1-0000001.txt"}, {}, folder.path());
    // Listed again for the checks and for the clean-up.
    QCOMPARE(::chmod(QFile::encodeName(destination), 0755), 0);
    QCOMPARE(run.err,
             "corvella-split: The list file wx/email1-0000001.txt would replace the source file wx/email1-0000001.txt. "
             "Choose another destination directory or prefix.\n");
    QCOMPARE(run.exitCode, 1);
    // Exactly one file is left, so no partial list was written before the refusal.
    QCOMPARE(QDir(destination).entryList(QDir::Files | QDir::Hidden), QStringList{"email1-0000001.txt"});
    QFile list(listSource);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), kept);
}

QTEST_GUILESS_MAIN(TestSplitUnlistableFolder)
#include "TestSplitUnlistableFolder.moc"
