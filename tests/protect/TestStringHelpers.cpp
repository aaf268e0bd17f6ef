#include "platform/core/ApplicationTitle.h"
#include "platform/core/Clock.h"
#include "platform/core/GuidGenerator.h"
#include "platform/desktop/MessageBox.h"
#include "protect/StringHelpers.h"
#include "support/FixedMachine.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

using namespace corvella;

class TestStringHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replaceInText_data();
    void replaceInText();
    void copyRange_data();
    void copyRange();
    void posNoCase_data();
    void posNoCase();
    void trimBlanks_data();
    void trimBlanks();
    void collapseRepeats_data();
    void collapseRepeats();
    void splitToList_data();
    void splitToList();
    void charCodeHash_data();
    void charCodeHash();
    void dateStamp();
    void guidStrings();
    void appMessages();
};

void TestStringHelpers::replaceInText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("oldPart");
    QTest::addColumn<QByteArray>("newPart");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("case kept apart") << QByteArray("aXbxc") << QByteArray("x") << QByteArray("-") << false
                                     << QByteArray("aXb-c");
    QTest::newRow("case ignored") << QByteArray("aXbxc") << QByteArray("x") << QByteArray("-") << true
                                  << QByteArray("a-b-c");
    QTest::newRow("inserted text not rescanned")
        << QByteArray("aa") << QByteArray("a") << QByteArray("aa") << false << QByteArray("aaaa");
    QTest::newRow("left to right") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b") << false
                                   << QByteArray("ba");
    QTest::newRow("removal") << QByteArray("a--b") << QByteArray("-") << QByteArray() << false << QByteArray("ab");
    QTest::newRow("empty old part") << QByteArray("abc") << QByteArray() << QByteArray("x") << false
                                    << QByteArray("abc");
}

void TestStringHelpers::replaceInText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, oldPart);
    QFETCH(QByteArray, newPart);
    QFETCH(bool, ignoreCase);
    QFETCH(QByteArray, result);
    QCOMPARE(QByteArray::fromStdString(
                 ReplaceInText(text.toStdString(), oldPart.toStdString(), newPart.toStdString(), ignoreCase)),
             result);
}

void TestStringHelpers::copyRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("inside") << 2 << 4 << QByteArray("bcd");
    QTest::newRow("one character") << 3 << 3 << QByteArray("c");
    QTest::newRow("last before first") << 4 << 2 << QByteArray();
    QTest::newRow("first below 1 keeps the count") << 0 << 2 << QByteArray("abc");
    QTest::newRow("cut at the end") << 4 << 100 << QByteArray("def");
    QTest::newRow("past the end") << 10 << 12 << QByteArray();
    QTest::newRow("no overflow") << -2147483647 << 2147483647 << QByteArray("abcdef");
}

void TestStringHelpers::copyRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QByteArray, result);
    QCOMPARE(QByteArray::fromStdString(CopyRange("abcdef", first, last)), result);
}

void TestStringHelpers::posNoCase_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("found without case") << QByteArray("ABC") << QByteArray("xxabcabc") << 3;
    QTest::newRow("first occurrence") << QByteArray("b") << QByteArray("abB") << 2;
    QTest::newRow("absent") << QByteArray("z") << QByteArray("abc") << 0;
    QTest::newRow("empty part") << QByteArray() << QByteArray("abc") << 0;
    QTest::newRow("only A to Z fold") << QByteArray("\xc4") << QByteArray("\xe4") << 0;
}

void TestStringHelpers::posNoCase()
{
    QFETCH(QByteArray, part);
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    QCOMPARE(PosNoCase(part.toStdString(), text.toStdString()), position);
}

void TestStringHelpers::trimBlanks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("blanks and controls at both ends") << QByteArray("\0\t a b\x01 \r\n", 10) << QByteArray("a b");
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray();
    QTest::newRow("high bytes kept") << QByteArray("\xa0x\xa0") << QByteArray("\xa0x\xa0");
}

void TestStringHelpers::trimBlanks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, result);
    QCOMPARE(QByteArray::fromStdString(corvella::trimBlanks(text.toStdString())), result);
}

void TestStringHelpers::collapseRepeats_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("run of five") << QByteArray("a\\\\\\\\\\b") << QByteArray("\\") << QByteArray("a\\b");
    QTest::newRow("several runs") << QByteArray("//a//b///") << QByteArray("/") << QByteArray("/a/b/");
    QTest::newRow("longer separator") << QByteArray("a-=-=-=b") << QByteArray("-=") << QByteArray("a-=b");
    QTest::newRow("empty separator") << QByteArray("aa") << QByteArray() << QByteArray("aa");
}

void TestStringHelpers::collapseRepeats()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, result);
    std::string collapsed = text.toStdString();
    CollapseRepeats(collapsed, separator.toStdString());
    QCOMPARE(QByteArray::fromStdString(collapsed), result);
}

void TestStringHelpers::splitToList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("skipBlank");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("empty text") << QByteArray() << false << QByteArrayList{};
    QTest::newRow("no separator") << QByteArray("abc") << false << QByteArrayList{"abc"};
    QTest::newRow("empty pieces kept") << QByteArray("a,,b,") << false << QByteArrayList{"a", "", "b", ""};
    QTest::newRow("blank pieces skipped, others untrimmed")
        << QByteArray(" a ,  ,\t,b,") << true << QByteArrayList{" a ", "b"};
    QTest::newRow("only blanks") << QByteArray(" , ") << true << QByteArrayList{};
}

void TestStringHelpers::splitToList()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, skipBlank);
    QFETCH(QByteArrayList, lines);
    std::vector<std::string> list{"left over"};
    QCOMPARE(SplitToList(text.toStdString(), ",", skipBlank, list), !lines.isEmpty());
    QByteArrayList got;
    for (const std::string& line : list)
        got.append(QByteArray::fromStdString(line));
    QCOMPARE(got, lines);
}

void TestStringHelpers::charCodeHash_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("hash");
    QTest::newRow("A") << QByteArray("A") << QByteArray("195");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("bytes 0 and 255") << QByteArray("\0\xff", 2) << QByteArray("0765");
    QTest::newRow("no separators") << QByteArray("ab") << QByteArray("291294");
}

void TestStringHelpers::charCodeHash()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, hash);
    QCOMPARE(QByteArray::fromStdString(CharCodeHash(text.toStdString())), hash);
}

void TestStringHelpers::dateStamp()
{
    {
        const FixedClock clock(QDate(2026, 3, 5));
        QCOMPARE(QByteArray::fromStdString(platform::GetDateStamp()), QByteArray("20260305"));
    }
    QCOMPARE(QString::fromStdString(platform::GetDateStamp()), QDate::currentDate().toString("yyyyMMdd"));
}

void TestStringHelpers::guidStrings()
{
    {
        const FixedGuids guids([] { return QUuid("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"); });
        QCOMPARE(QByteArray::fromStdString(platform::NewGuidString(true)),
                 QByteArray("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
        QCOMPARE(QByteArray::fromStdString(platform::NewGuidString(false)),
                 QByteArray("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
    }
    {
        const FixedGuids failing([] { return QUuid(); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, platform::NewGuidString(true));
    }
    QVERIFY(platform::NewGuidString(true) != platform::NewGuidString(true));
}

void TestStringHelpers::appMessages()
{
    platform::setApplicationTitle("Title");
    ScriptedMessageBox messages;
    platform::ShowAppMessage("failed", true, QString());
    platform::ShowAppMessage("note", false, "Own caption");
    QCOMPARE(messages.takeShown(),
             (QList<ScriptedMessageBox::Shown>{{"Title", "failed", platform::MessageBox::Critical},
                                               {"Own caption", "note", platform::MessageBox::Information}}));
}

QTEST_GUILESS_MAIN(TestStringHelpers)
#include "TestStringHelpers.moc"
