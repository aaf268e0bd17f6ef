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

    const std::optional<std::string> written = writePrivateFile("note", "kept", Runnable::no);
    QVERIFY(written);
    const QString substitute = QFileInfo(QFile::decodeName(written->c_str())).path();
    QVERIFY2(substitute.startsWith(fixed + QLatin1Char('-')), qPrintable(substitute));
    QCOMPARE(QFile::decodeName(runtimeFolderPath().c_str()), substitute);
    QCOMPARE(writePrivateFile("other", "also", Runnable::no), std::optional(substitute.toStdString() + "/other"));
    QCOMPARE(takePrivateFile("note", 100), std::optional<std::string>("kept"));
    QVERIFY(QDir(takenFolder).isEmpty());
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "TestPrivateFolder.moc"
