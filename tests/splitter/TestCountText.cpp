/*
 * Checks strToInt against tables of texts. Decimal text may have leading spaces and one sign and
 * must fit the 32-bit signed range. Hexadecimal text follows $, x, X, 0x or 0X and is read as a
 * 32-bit pattern. Each refused text must throw ConvertError with a message quoting it.
 */
#include "splitter/CountText.h"
#include "splitter/SplitErrors.h"

#include <QTest>

using namespace corvella;

class TestCountText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
};

void TestCountText::converts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "10000" << 10000;
    QTest::newRow("leading spaces") << "  25" << 25;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-3" << -3;
    QTest::newRow("leading zeros") << "0010" << 10;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The cast is needed because 2147483648 does not fit in int, so the negated literal is built
    // as long long first.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("dollar hex") << "$10" << 16;
    QTest::newRow("x hex") << "x1f" << 31;
    QTest::newRow("X hex") << "XFF" << 255;
    QTest::newRow("0x hex") << "0x1A" << 26;
    QTest::newRow("0X hex after spaces") << " 0Xa" << 10;
    // Eight hex digits fill the 32 bits and wrap into negatives: $FFFFFFFF is all bits set, which
    // gives -1.
    QTest::newRow("hex is a 32-bit pattern") << "$FFFFFFFF" << -1;
    QTest::newRow("eight hex digits") << "$80000000" << int(-2147483648LL);
}

void TestCountText::converts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(strToInt(text.toStdString()), value);
}

void TestCountText::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("trailing space") << "25 ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letters") << "10k";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("above the range") << "2147483648";
    QTest::newRow("below the range") << "-2147483649";
    QTest::newRow("far above") << "99999999999999999999";
    QTest::newRow("introducer alone") << "$";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("nine hex digits") << "$100000000";
    // A sign is accepted only before decimal digits, never before a hex introducer.
    QTest::newRow("sign before hex") << "-$10";
    QTest::newRow("bad hex digit") << "$1G";
    // Only spaces count as leading blanks, so a tab makes the text invalid.
    QTest::newRow("tab is no blank") << "\t5";
    QTest::newRow("decimal point") << "1.5";
}

void TestCountText::refuses()
{
    QFETCH(QString, text);
    try {
        strToInt(text.toStdString());
        QFAIL("converted");
    } catch (const ConvertError& error) {
        // The whole text goes into the message unchanged, even when it is empty or only spaces.
        QCOMPARE(QString(error.what()), "'" + text + "' is not a valid integer value");
    }
}

QTEST_GUILESS_MAIN(TestCountText)
#include "TestCountText.moc"
