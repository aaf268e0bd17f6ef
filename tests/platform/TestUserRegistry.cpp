// Writing to the user's settings file: a file that does not read cleanly is kept, never written over.
#include "platform/core/UserRegistry.h"
#include "support/CapturedStandardError.h"
#include "support/FileContent.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace corvella;

namespace {

// Backslashes part the key, and the checks read the values back through QSettings with slashes, so
// each part is expected to become one nested group in the file.
const std::string kKey = "Software\\Lumbrik\\firstrun\\Foo\\2.5";

// Writes two string values under kKey to the given file and format; every row and both damaged
// files go through this one call, and its effect on the file already there is what the tests
// check.
void writeMark(const platform::UserRegistry::Location& registry)
{
    platform::registryWriteStrings(registry, kKey, {{"g", "6F1C2A9E"}, {"d", "20260305"}});
}

} // namespace

class TestUserRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void unreadableFileKeptAside_data();
    void unreadableFileKeptAside();
    void eachUnreadableFileKept();

private:
    QStringList asideFiles() const;

    // Held through a pointer so init can put a new temporary directory in place; replacing it
    // deletes the previous QTemporaryDir, which removes its directory by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_fileName;
};

// QtTest calls this before every test function and every data row, so each row starts with an
// empty directory and no settings file.
void TestUserRegistry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fileName = m_dir->filePath(QStringLiteral("registry.conf"));
}

QStringList TestUserRegistry::asideFiles() const
{
    return QDir(m_dir->path()).entryList({QStringLiteral("registry.conf.unreadable-*")}, QDir::Files, QDir::Name);
}

void TestUserRegistry::unreadableFileKeptAside_data()
{
    // A null content is a missing file. `name` is what "s/name" holds once the values are written.
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("name");

    const int native = QSettings::NativeFormat;
    QTest::newRow("missing file") << native << QByteArray() << false << QString();
    QTest::newRow("UTF-8, CR LF, comment and blank line")
        << native << QByteArray("[s]\r\nname=M\xc3\xbcller\r\n; note\r\n\r\n") << false << QStringLiteral("Müller");
    // The byte 0xFC alone is not UTF-8, so the file does not read cleanly; name stays empty
    // because nothing of a set-aside file is carried into the new one.
    QTest::newRow("8-bit value") << native << QByteArray("[s]\nname=M\xfcller\n") << true << QString();
    QTest::newRow("line that is no setting")
        << native << QByteArray("[s]\nname=Mueller\ngarbage\n") << true << QString();
    // QSettings takes the section and drops the rest without a word.
    QTest::newRow("text after a section") << native << QByteArray("[s]x\nname=Mueller\n") << true << QString();
    QTest::newRow("INI format") << int(QSettings::IniFormat) << QByteArray("[s]\nname=M\xfcller\ngarbage\n") << true
                                << QString();
}

void TestUserRegistry::unreadableFileKeptAside()
{
    QFETCH(int, format);
    QFETCH(QByteArray, content);
    QFETCH(bool, unreadable);
    QFETCH(QString, name);
    // A null array leaves no file at all, which is how the missing-file row differs from an empty
    // file.
    if (!content.isNull())
        QVERIFY(writeContent(m_fileName, content));

    CapturedStandardError standardError;
    writeMark({m_fileName, QSettings::Format(format)});
    const QByteArray said = standardError.take();

    // Read back as INI whatever format the row wrote with, so every row expects an INI text file
    // in the end.
    const QSettings written(m_fileName, QSettings::IniFormat);
    QCOMPARE(written.value("Software/Lumbrik/firstrun/Foo/2.5/g").toString(), QStringLiteral("6F1C2A9E"));
    QCOMPARE(written.value("Software/Lumbrik/firstrun/Foo/2.5/d").toString(), QStringLiteral("20260305"));
    QCOMPARE(written.value("s/name").toString(), name);
    const QStringList aside = asideFiles();
    if (!unreadable) {
        QCOMPARE(aside, QStringList());
        QCOMPARE(said, QByteArray());
        return;
    }
    QCOMPARE(aside.size(), 1);
    // The kept copy is the settings file name followed by .unreadable-, eight digits, a dash and
    // six digits, and nothing more.
    QVERIFY2(QRegularExpression(QStringLiteral("^registry\\.conf\\.unreadable-\\d{8}-\\d{6}$"))
                 .match(aside.front())
                 .hasMatch(),
             qPrintable(aside.front()));
    const QString asidePath = m_dir->filePath(aside.front());
    QCOMPARE(contentOf(asidePath), content);
    // One line on standard error, naming the settings file followed by a blank, and the path it
    // was moved to.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(QFile::encodeName(m_fileName) + ' ') && said.contains(QFile::encodeName(asidePath)),
             said.constData());
}

// Damage found twice within the same second must not put the second file over the first.
void TestUserRegistry::eachUnreadableFileKept()
{
    const QList<QByteArray> damaged{"[s]\nfirst\nsecond\n", "[s]\nname=M\xfcller\n"};
    const CapturedStandardError quiet;
    for (const QByteArray& content : damaged) {
        QVERIFY(writeContent(m_fileName, content));
        // The two writes run back to back, so the second copy needs a name of its own or it would
        // replace the first.
        writeMark({m_fileName, QSettings::NativeFormat});
    }

    QList<QByteArray> kept;
    for (const QString& aside : asideFiles())
        kept.append(contentOf(m_dir->filePath(aside)));
    // Directory order need not match write order; once sorted, the bytes match damaged as listed,
    // since "first" sorts before "name=".
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, damaged);
}

QTEST_GUILESS_MAIN(TestUserRegistry)
#include "TestUserRegistry.moc"
