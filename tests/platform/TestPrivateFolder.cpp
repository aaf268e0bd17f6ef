#include "platform/system/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace corvella::platform;

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixedNameTakenBySomeoneElse_data();
    void fixedNameTakenBySomeoneElse();
    void runtimeFolderOthersMayWriteIsRefused();
};

void TestPrivateFolder::fixedNameTakenBySomeoneElse_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("a link to another user's folder") << "link";
    QTest::newRow("a folder everyone may write") << "open folder";
}

// Without $XDG_RUNTIME_DIR the fixed name in the temporary folder is anyone's to take first. The program's files then
// go to a folder nobody could know beforehand, are found there again, and nothing goes to what took the name.
void TestPrivateFolder::fixedNameTakenBySomeoneElse()
{
    QFETCH(QString, taken);
    QTemporaryDir temporary;
    QTemporaryDir elsewhere;
    QVERIFY(temporary.isValid() && elsewhere.isValid());
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString fixed = temporary.filePath(QStringLiteral("corvella-%1").arg(::geteuid()));
    QString takenFolder = elsewhere.path();
    if (taken == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere.path(), fixed));
    } else {
        QVERIFY(QDir(temporary.path()).mkdir(QFileInfo(fixed).fileName()));
        QCOMPARE(::chmod(QFile::encodeName(fixed).constData(), 0777), 0);
        takenFolder = fixed;
    }

    const Result<std::string> written = writePrivateFile("note", "kept", Runnable::no);
    QVERIFY2(written, written.reason().c_str());
    const QString substitute = QFileInfo(QFile::decodeName(written->c_str())).path();
    QVERIFY2(substitute.startsWith(fixed + QLatin1Char('-')), qPrintable(substitute));
    QCOMPARE(QFile::decodeName(runtimeFolderPath().c_str()), substitute);
    const Result<std::string> other = writePrivateFile("other", "also", Runnable::no);
    QVERIFY2(other, other.reason().c_str());
    QCOMPARE(*other, substitute.toStdString() + "/other");
    QCOMPARE(takePrivateFile("note", 100), std::optional<std::string>("kept"));
    QVERIFY(QDir(takenFolder).isEmpty());
}

// $XDG_RUNTIME_DIR is the user's to choose; one that others may write is not used, and the failure says why.
void TestPrivateFolder::runtimeFolderOthersMayWriteIsRefused()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const Result<std::string> written = writePrivateFile("note", "kept", Runnable::no);
    QVERIFY(!written);
    QCOMPARE(written.reason(), runtime.path().toStdString() + " is not a folder of this user's alone");
    QVERIFY(QDir(runtime.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "TestPrivateFolder.moc"
