/*
 * Checks Base64Decode against a table of texts and the bytes expected from them. The rows run from
 * the RFC 4648 vectors, through characters outside the alphabet, = in various places and lengths
 * that are not a multiple of four, to all 256 byte values as QByteArray::toBase64 writes them.
 */
#include "protect/Base64Decode.h"

#include <QTest>

class TestBase64Decode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodes_data();
    void decodes();
};

void TestBase64Decode::decodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("RFC 4648: one byte") << QByteArray("Zg==") << QByteArray("f");
    QTest::newRow("RFC 4648: two bytes") << QByteArray("Zm8=") << QByteArray("fo");
    QTest::newRow("RFC 4648: three bytes") << QByteArray("Zm9v") << QByteArray("foo");
    QTest::newRow("RFC 4648: four bytes") << QByteArray("Zm9vYg==") << QByteArray("foob");
    QTest::newRow("RFC 4648: five bytes") << QByteArray("Zm9vYmE=") << QByteArray("fooba");
    QTest::newRow("RFC 4648: six bytes") << QByteArray("Zm9vYmFy") << QByteArray("foobar");

    // The = in third place ends the group after one byte, so the Q after it is never read.
    QTest::newRow("third = ignores the fourth character") << QByteArray("Zm9vZg=Q") << QByteArray("foof");
    QTest::newRow("- is worth 63") << QByteArray("AAA-") << QByteArray::fromHex("00003f");
    QTest::newRow("/ is worth 63") << QByteArray("AAA/") << QByteArray::fromHex("00003f");
    // Four characters worth 63 each give 24 one bits, which is ff ff ff.
    QTest::newRow("_, blank and high bytes are worth 63") << QByteArray("_ \x80\xff") << QByteArray::fromHex("ffffff");
    // Z, g, = and = are worth 25, 32, 63 and 63, so the first group gives 66 0f ff rather than
    // ending the text.
    QTest::newRow("= in an earlier group is 63, not the end")
        << QByteArray("Zg==Zm9v") << QByteArray::fromHex("660fff666f6f");
    QTest::newRow("= first or second in the last group is 63") << QByteArray("==AA") << QByteArray::fromHex("fff000");
    // CR and LF count as 63 each: "\r\nYm" gives ff f6 26, and the twelve characters still make
    // whole groups.
    QTest::newRow("CR LF decoded as data") << QByteArray("Zm9v\r\nYmFyZg") << QByteArray::fromHex("666f6ffff626172660");

    // A length that is not a multiple of four gives no bytes at all, not a partial result.
    QTest::newRow("one character") << QByteArray("Z") << QByteArray();
    QTest::newRow("three characters") << QByteArray("Zm9") << QByteArray();
    QTest::newRow("five characters") << QByteArray("Zm9vY") << QByteArray();
    QTest::newRow("CR LF breaking the length") << QByteArray("Zm9v\r\nYmFy") << QByteArray();

    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(static_cast<char>(value));
    // 256 bytes leave one byte over and end in ==; 255 are three-byte groups without padding.
    QTest::newRow("every byte value, Qt's encoding") << everyByte.toBase64() << everyByte;
    QTest::newRow("every byte value but the last, Qt's encoding")
        << everyByte.chopped(1).toBase64() << everyByte.chopped(1);
}

void TestBase64Decode::decodes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(corvella::Base64Decode(text.toStdString())), bytes);
}

QTEST_GUILESS_MAIN(TestBase64Decode)
#include "TestBase64Decode.moc"
