/*
 * Checks DecryptString and protectString against a reference script run under Python, and against
 * the corvella-protect tool. Fixed vectors are read in both directions, malformed texts must give
 * an empty value, texts made with other cipher settings must give a wrong value of the right
 * length, and plain values with a common beginning must share their leading base64 groups. Random
 * values then go through both the tool and the reference, and each side must read what the other
 * wrote.
 */
#include "corvella-protect/StringEncryption.h"
#include "protect/KeyString.h"
#include "protect/StringProtection.h"
#include "support/RunProcess.h"
#include "support/SeededGenerator.h"

#include <QRandomGenerator>
#include <QTest>

#include <thread>
#include <vector>

// The reference throughout is tests/protect/blowfish_cfb8.py: OpenSSL's Blowfish through Debian's
// python3-cryptography, with key derivation, IV and feedback written out in Python.
namespace {

const QString ReferenceScript = QStringLiteral(BLOWFISH_CFB8_SCRIPT);

// Runs the reference on one value per line.
ProcessRun runReference(const QString& mode, const QList<QByteArray>& lines)
{
    // The key string goes to the script as an argument, so both sides use the same key; lines are
    // joined with line feeds and closed with one.
    return runProcess(QStringLiteral(DEBIAN_PYTHON), {ReferenceScript, QString::fromLatin1(corvella::KeyString), mode},
                      lines.join('\n') + '\n');
}

// Splitting leaves an empty element after the final line feed, which removeLast drops.
QList<QByteArray> linesOf(const QByteArray& output)
{
    auto lines = output.split('\n');
    lines.removeLast();
    return lines;
}

QByteArray decrypt(const QByteArray& protectedText)
{
    return QByteArray::fromStdString(corvella::DecryptString(protectedText.toStdString()));
}

QByteArray protect(const QByteArray& plain)
{
    return QByteArray::fromStdString(corvella::protectString(plain.toStdString()));
}

// Each byte takes any of the 256 values from the given generator, so a seeded generator repeats
// the same bytes.
QByteArray randomBytes(QRandomGenerator& random, int length)
{
    QByteArray bytes(length, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

} // namespace

class TestDecryptString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decryptsReferenceVectors_data();
    void decryptsReferenceVectors();
    void unreadableTextGivesEmpty_data();
    void unreadableTextGivesEmpty();
    void otherCipherSettingsGiveWrongValueOfRightLength_data();
    void otherCipherSettingsGiveWrongValueOfRightLength();
    void commonBeginningsShareWholeGroups_data();
    void commonBeginningsShareWholeGroups();
    void sameValueOnEveryCallAndThread();
    void agreesWithReferenceOnRandomValues();
};

void TestDecryptString::decryptsReferenceVectors_data()
{
    QTest::addColumn<QByteArray>("protectedText");
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one byte") << QByteArray("7g==") << QByteArray("A");
    QTest::newRow("brand title") << QByteArray("7GosPDtCyNmC/6vW+ERfzqQte3UfKDoZ+i64N0s2")
                                 << QByteArray("Corvella Mailing List Splitter");
    QTest::newRow("0 byte inside") << QByteArray("zipKkoL3") << QByteArray::fromHex("61620063640a");
    QTest::newRow("0 bytes at both ends, high bytes")
        << QByteArray("rxd0UXYzUT5c7Q==") << QByteArray::fromHex("00ff00800a0d00fe7f01");
}

void TestDecryptString::decryptsReferenceVectors()
{
    QFETCH(QByteArray, protectedText);
    QFETCH(QByteArray, plain);
    QCOMPARE(decrypt(protectedText), plain);
    // The exact text must come back, so protecting the same plain value gives the same text every
    // time.
    QCOMPARE(protect(plain), protectedText);
}

void TestDecryptString::unreadableTextGivesEmpty_data()
{
    QTest::addColumn<QByteArray>("protectedText");
    QTest::newRow("one character") << QByteArray("7");
    QTest::newRow("three characters") << QByteArray("7g=");
    QTest::newRow("five characters") << QByteArray("7GosP");
    // The line feed makes five characters, which is not a multiple of four, so the whole text is
    // refused.
    QTest::newRow("line feed after a valid text") << QByteArray("7g==\n");
}

void TestDecryptString::unreadableTextGivesEmpty()
{
    QFETCH(QByteArray, protectedText);
    QCOMPARE(decrypt(protectedText), QByteArray());
}

void TestDecryptString::otherCipherSettingsGiveWrongValueOfRightLength_data()
{
    // All made by the reference from the same plain value.
    QTest::addColumn<QByteArray>("protectedText");
    QTest::newRow("CFB with 64-bit feedback") << QByteArray("2UZiuAkD1mSS3216xD0D1QTfEozXHB5mzymdbBE7uGw=");
    QTest::newRow("IV of 0 bytes") << QByteArray("xzjg7OANAKbmnC2E0V3Gnejp110L2ZSnhz1xgLH00dM=");
    QTest::newRow("key string with its last character changed")
        << QByteArray("sayYYkgnS4bEz3eHJAYXzLZIQwEfpOvahgM1AE1OhfM=");
}

void TestDecryptString::otherCipherSettingsGiveWrongValueOfRightLength()
{
    QFETCH(QByteArray, protectedText);
    const QByteArray plain = "https://corvella.example/update/";
    // The correct text must decrypt first, so a wrong value below comes from the altered settings
    // and not from a broken decrypt.
    QCOMPARE(decrypt("x9e+R5pRwA+GO0VoxsUPrUGENtWb7FQ+L8HPVbe9ZME="), plain);
    const QByteArray value = decrypt(protectedText);
    // Decryption keeps the byte count, so a wrong setting shows only in the value.
    QCOMPARE(value.size(), plain.size());
    QVERIFY(value != plain);
}

void TestDecryptString::commonBeginningsShareWholeGroups_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("sharedGroups");
    // Each group of four base64 characters covers three bytes, and each output byte depends only
    // on the bytes before it; "Corvella " is 9 shared bytes, which fill 3 groups.
    QTest::newRow("nine bytes") << QByteArray("Corvella Bulk Mail Splitter")
                                << QByteArray("Corvella Mailing List Splitter") << 3;
    // The first 25 bytes are shared, which fill 8 groups; the 25th byte falls into a group with a
    // byte that differs.
    QTest::newRow("twenty-five bytes") << QByteArray("https://corvella.example/update/")
                                       << QByteArray("https://corvella.example/download/") << 8;
    QTest::newRow("differ in the first byte") << QByteArray("abc") << QByteArray("bbc") << 0;
}

void TestDecryptString::commonBeginningsShareWholeGroups()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, sharedGroups);
    const QByteArray firstText = protect(first);
    const QByteArray secondText = protect(second);
    QCOMPARE(firstText.left(4 * sharedGroups), secondText.left(4 * sharedGroups));
    // Sharing must stop at the first group holding a differing byte.
    QVERIFY(firstText.mid(4 * sharedGroups, 4) != secondText.mid(4 * sharedGroups, 4));
}

void TestDecryptString::sameValueOnEveryCallAndThread()
{
    const std::string text = "x9e+R5pRwA+GO0VoxsUPrUGENtWb7FQ+L8HPVbe9ZME=";
    std::vector<std::thread> threads;
    // One vector per thread, and each thread only appends to its own, so 4 threads making 50 calls
    // each never touch the same vector.
    std::vector<std::vector<std::string>> results(4);
    for (auto& values : results)
        threads.emplace_back([&text, &values] {
            for (int call = 0; call < 50; ++call)
                values.push_back(corvella::DecryptString(text));
        });
    for (auto& thread : threads)
        thread.join();
    for (const auto& values : results)
        for (const auto& value : values)
            QCOMPARE(value, std::string("https://corvella.example/update/"));
}

void TestDecryptString::agreesWithReferenceOnRandomValues()
{
    QRandomGenerator random = seededGenerator();
    QList<QByteArray> plains;
    QList<QByteArray> toolTexts;
    for (int count = 0; count < 64; ++count) {
        // Lengths run from 0 to 100; on even counts a non-empty value also gets a 0 byte at a
        // random position.
        QByteArray plain = randomBytes(random, random.bounded(101));
        if (count % 2 == 0 && !plain.isEmpty())
            plain[random.bounded(static_cast<int>(plain.size()))] = '\0';
        plains << plain;
        // The tool drops one trailing line feed, so a value that ends in one still arrives whole.
        const auto run = runProcess(QStringLiteral(CORVELLA_PROTECT), {"encrypt"}, plain + '\n');
        QVERIFY2(run.exitCode == 0, run.err);
        QVERIFY(run.out.endsWith('\n'));
        toolTexts << run.out.chopped(1);
    }
    QList<QByteArray> plainsInHex;
    for (const auto& plain : plains)
        plainsInHex << plain.toHex();

    const auto encrypted = runReference("encrypt", plainsInHex);
    QVERIFY2(encrypted.exitCode == 0, encrypted.err);
    const auto decrypted = runReference("decrypt", toolTexts);
    QVERIFY2(decrypted.exitCode == 0, decrypted.err);
    const auto referenceTexts = linesOf(encrypted.out);
    const auto referencePlains = linesOf(decrypted.out);
    QCOMPARE(referenceTexts.size(), plains.size());
    QCOMPARE(referencePlains.size(), plains.size());
    for (qsizetype index = 0; index < plains.size(); ++index) {
        // The tool's text must match the reference's, the reference must read the tool's text
        // back, and this library must read the reference's text.
        QCOMPARE(toolTexts[index], referenceTexts[index]);
        QCOMPARE(referencePlains[index], plainsInHex[index]);
        QCOMPARE(decrypt(referenceTexts[index]), plains[index]);
    }
}

QTEST_GUILESS_MAIN(TestDecryptString)
#include "TestDecryptString.moc"
