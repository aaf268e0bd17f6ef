/*
 * Checks that windowsCommandLine joins a program path and its arguments into one Windows command
 * line, one table row per quoting case. Each row passes its argument first and a plain x second,
 * so the expected line is the quoted program path, a blank, the written form, a blank and x; the
 * trailing x shows that a row's quoting never runs into the next argument.
 */
#include "platform/system/WindowsCommandLine.h"

#include <QTest>

// What CommandLineToArgvW makes of each line is the argument given: quotes only where a blank, tab or quote would
// split or be eaten, and backslashes doubled only where a quote follows them.
class TestWindowsCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quotesAsWindowsSplits_data();
    void quotesAsWindowsSplits();
};

void TestWindowsCommandLine::quotesAsWindowsSplits_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "/afterupgrade"
                           << "/afterupgrade";
    // An empty argument is written as two quotes, so it still counts as one argument.
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("blank") << "a b"
                           << "\"a b\"";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\tb\"";
    QTest::newRow("quote") << "say \"hi\""
                           << "\"say \\\"hi\\\"\"";
    QTest::newRow("backslashes inside stay single") << "C:\\My Apps\\x"
                                                    << "\"C:\\My Apps\\x\"";
    QTest::newRow("backslashes without quotes stay as they are") << "C:\\dir\\"
                                                                 << "C:\\dir\\";
    // The trailing backslash is doubled only because the closing quote now follows it.
    QTest::newRow("trailing backslash before the closing quote") << "C:\\My Apps\\"
                                                                 << "\"C:\\My Apps\\\\\"";
    // Two backslashes before a quote become four, plus one more to escape the quote, giving five
    // before it.
    QTest::newRow("backslashes before a quote") << "a\\\\\"b"
                                                << "\"a\\\\\\\\\\\"b\"";
}

void TestWindowsCommandLine::quotesAsWindowsSplits()
{
    QFETCH(QString, argument);
    QFETCH(QString, written);
    // The program path holds a blank, so it is quoted in every row.
    const std::string line = corvella::platform::windowsCommandLine("C:\\Program Files\\Corvella\\corvella.exe",
                                                                    {argument.toStdString(), "x"});
    QCOMPARE(QString::fromStdString(line), "\"C:\\Program Files\\Corvella\\corvella.exe\" " + written + " x");
}

QTEST_GUILESS_MAIN(TestWindowsCommandLine)
#include "TestWindowsCommandLine.moc"
