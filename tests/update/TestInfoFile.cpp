/*
 * Tests, in process, the reading code the tool and the update check share. It covers values found
 * in an info file's bytes, the list of upgrade files and their sizes, the keys the check reads,
 * the upgrade method, version and date comparison, and whether a signed file is refused.
 * InfoFileValues is built once from the bytes and then asked for values; formUpgradeFiles,
 * readUpgradeMethod, IsNewerVersion and signedInfoFileRefusal all read through it. Each data
 * function's rows give an input and the expected result, and the matching slot makes one call per
 * row. m_signer signs files so that signature, product and expiry rows can be told apart.
 */
#include "support/UpdateSigner.h"
#include "update/info/InfoFile.h"
#include "update/info/SignedInfoFile.h"

#include <QTest>

#include <optional>

using namespace corvella;

// QTest columns need these types known to the meta-type system, or the addColumn calls below would
// not compile.
Q_DECLARE_METATYPE(QList<QByteArray>)
Q_DECLARE_METATYPE(std::optional<InfoFileRefusal>)

class TestInfoFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readInfoValue_data();
    void readInfoValue();
    void manyEntries();
    void upgradeFiles_data();
    void upgradeFiles();
    void readKeys_data();
    void readKeys();
    void upgradeMethod_data();
    void upgradeMethod();
    void compareVersions_data();
    void compareVersions();
    void newerByNumber_data();
    void newerByNumber();
    void parseVersionDate_data();
    void parseVersionDate();
    void newerByDate_data();
    void newerByDate();
    void signedInfoFileRefusal_data();
    void signedInfoFileRefusal();

private:
    // Signs the rows of signedInfoFileRefusal. Its public key is what the check is given, so a
    // file signed by any other signer has a bad signature.
    UpdateSigner m_signer;
};

void TestInfoFile::readInfoValue_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("key");
    // "multiLine" picks multiLineValue, which reads a braced value, instead of value, which reads
    // to the end of the line.
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QByteArray>("value");

    // Keys match without regard to case, while values keep theirs; a one-line value ends at CR.
    QTest::newRow("key in capitals, value keeps case, ends at CR")
        << QByteArray("#VERSION=1.2Beta\r\n#date=1/2/2024") << QByteArray("version") << false << QByteArray("1.2Beta");
    QTest::newRow("key asked in capitals")
        << QByteArray("#version=7") << QByteArray("VERSION") << false << QByteArray("7");
    // Nothing is trimmed: the blanks before and after stay in the value.
    QTest::newRow("blanks belong to the value")
        << QByteArray("#version= 1.2 \n") << QByteArray("version") << false << QByteArray(" 1.2 ");
    // A tab ends the value like a line break does; the space before it does not.
    QTest::newRow("ends at a tab") << QByteArray("#url=a b\tc") << QByteArray("url") << false << QByteArray("a b");
    QTest::newRow("runs to the end") << QByteArray("#url=http://x/y") << QByteArray("url") << false
                                     << QByteArray("http://x/y");
    // Bytes above 127 do not end a one-line value, so Latin-1 text is kept whole.
    QTest::newRow("bytes above 127 are no control characters")
        << QByteArray("#message={x}#url=\xe9t\xe9\n") << QByteArray("url") << false << QByteArray("\xe9t\xe9");
    // The key is searched anywhere in the text, not only at line starts, so the "#version=9"
    // inside a comment line wins over the real entry below.
    QTest::newRow("first occurrence counts, even in a comment")
        << QByteArray("see #version=9\n#version=1\n") << QByteArray("version") << false << QByteArray("9");
    // A one-line value does not stop at "}", so it carries the brace of the message it sits in.
    QTest::newRow("first occurrence counts, even in the message")
        << QByteArray("#message={now #url=inside}\n#url=real\n") << QByteArray("url") << false << QByteArray("inside}");
    // "#versions" is another key, and "version=2" lacks the "#", so neither counts.
    QTest::newRow("absent") << QByteArray("#versions=1\nversion=2") << QByteArray("version") << false << QByteArray();
    QTest::newRow("empty") << QByteArray("#version=\r\n") << QByteArray("version") << false << QByteArray();
    // The "=" must follow the key directly.
    QTest::newRow("no = right after the key")
        << QByteArray("#version =1") << QByteArray("version") << false << QByteArray();
    // The braces are not part of the value, while the CR LF inside them is kept.
    QTest::newRow("message across lines") << QByteArray("#Message={Line 1\r\nLine 2}\r\n#url=x")
                                          << QByteArray("message") << true << QByteArray("Line 1\r\nLine 2");
    // With no closing brace, the value runs to the end of the file, line breaks and all.
    QTest::newRow("message without } takes the rest")
        << QByteArray("#message={Open\nend\n") << QByteArray("message") << true << QByteArray("Open\nend\n");
    // Without "{" right after "=" the entry is no multi-line value, and none follows, so the
    // result is empty.
    QTest::newRow("message without { is not found")
        << QByteArray("#message=plain}\n") << QByteArray("message") << true << QByteArray();
    // The first "}" ends the value, so a message cannot hold a closing brace.
    QTest::newRow("message stops at the first }")
        << QByteArray("#message={a}b}") << QByteArray("message") << true << QByteArray("a");
    QTest::newRow("empty message") << QByteArray("#message={}") << QByteArray("message") << true << QByteArray();
    // multiLineValue passes over a one-line entry of the same key and takes the first braced one.
    QTest::newRow("message after a one-line entry of that key")
        << QByteArray("#message=plain\n#message={real}") << QByteArray("message") << true << QByteArray("real");
    // value takes the first entry as it stands, whatever follows it.
    QTest::newRow("one-line entry before the message")
        << QByteArray("#message=plain\n#message={real}") << QByteArray("message") << false << QByteArray("plain");
    // A "#" starts a new key even in the middle of one, so "#see" is broken off and "#version=5"
    // is found.
    QTest::newRow("a # inside a key starts the next one")
        << QByteArray("#see#version=5\n") << QByteArray("version") << false << QByteArray("5");
    // Only line ends and control characters end a one-line value, so "#url0=b" becomes part of
    // url's value.
    QTest::newRow("entries on one line: each value runs to its end")
        << QByteArray("#url=a#url0=b\n") << QByteArray("url") << false << QByteArray("a#url0=b");
    // The same text is still found as the key url0, since keys are searched everywhere.
    QTest::newRow("entries on one line: the second one")
        << QByteArray("#url=a#url0=b\n") << QByteArray("url0") << false << QByteArray("b");
    // The inner "#message={" is found inside another value, and the first "}" closes both of them.
    QTest::newRow("messages sharing their end")
        << QByteArray("#a={x #message={y} z}") << QByteArray("message") << true << QByteArray("y");
}

void TestInfoFile::readInfoValue()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, key);
    QFETCH(bool, multiLine);
    QFETCH(QByteArray, value);
    const InfoFileValues values(info);
    // One parse serves both kinds of lookup.
    QCOMPARE(multiLine ? values.multiLineValue(key) : values.value(key), value);
}

// As many entries as a file the check reads can hold: each is read, and each value found, at once.
void TestInfoFile::manyEntries()
{
    QByteArray info = "#version=1.115\n";
    QList<QByteArray> addresses;
    QList<std::optional<qint64>> sizes;
    // Each of the 20000 files has an address and a size, 40000 entries in all, and each size
    // equals the file's number.
    for (int file = 1; file <= 20000; ++file) {
        const QByteArray number = QByteArray::number(file);
        info += "#url" + number + "=h/" + number + "\n#size_url" + number + "=" + number + "\n";
        addresses.append("h/" + number);
        sizes.append(file);
    }
    info += "#message={Many files}\n";
    // Keeps the file within the 1048576 bytes the update check reads.
    QVERIFY(info.size() < 1024 * 1024);

    const InfoFileValues values(info);
    QList<QByteArray> readAddresses;
    QList<std::optional<qint64>> readSizes;
    // formUpgradeFileEntries pairs each address with its "size_url" entry, read as a number, in
    // the order of the list.
    for (const InfoFileEntry& entry : formUpgradeFileEntries(values)) {
        readAddresses.append(entry.address);
        readSizes.append(entry.size);
    }
    QCOMPARE(readAddresses, addresses);
    QCOMPARE(readSizes, sizes);
    // The message after all the entries is still found.
    QCOMPARE(values.multiLineValue("message"), QByteArray("Many files"));
}

void TestInfoFile::upgradeFiles_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QList<QByteArray>>("files");

    // The rows show the rule. "url" and "url0" are each read when present, then numbered entries
    // go on at one past the count so far and stop at the first missing or empty one.
    QTest::newRow("none") << QByteArray("#version=1\n") << QList<QByteArray>{};
    QTest::newRow("url1 to url3") << QByteArray("#url1=a\n#url2=b\n#url3=c\n") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("url and url2") << QByteArray("#url=a\n#url2=b\n") << QList<QByteArray>{"a", "b"};
    // "url" counts one, so the next key tried is "url2" and "url1" is never looked at.
    QTest::newRow("url and url1: numbering goes on at 2") << QByteArray("#url=a\n#url1=b\n") << QList<QByteArray>{"a"};
    // Two are found, so the next key is "url3", which is absent; "url1" and "url2" are skipped.
    QTest::newRow("url, url0, url1, url2: goes on at 3")
        << QByteArray("#url=a\n#url0=b\n#url1=c\n#url2=d\n") << QList<QByteArray>{"a", "b"};
    // "url0" alone counts one, so "url2" comes next.
    QTest::newRow("url0 then url2") << QByteArray("#url0=b\n#url2=c\n") << QList<QByteArray>{"b", "c"};
    // Entries are looked up by key, not in the order they stand.
    QTest::newRow("order of the entries does not matter")
        << QByteArray("#url3=c\n#url0=b\n#url=a\n") << QList<QByteArray>{"a", "b", "c"};
    // After "url1" the next key is "url2". It is absent, so the list ends and "url3" is left out.
    QTest::newRow("a gap ends the list") << QByteArray("#url1=a\n#url3=c\n") << QList<QByteArray>{"a"};
    // An empty "url" counts as none, so numbering starts at "url1".
    QTest::newRow("empty value is absent") << QByteArray("#url=\n#url1=a\n#url2=b\n") << QList<QByteArray>{"a", "b"};
    // Numbering runs past 9 to url10, and a key in capitals still matches.
    QTest::newRow("url10 after nine") << QByteArray("#url1=1\n#url2=2\n#url3=3\n#url4=4\n#url5=5\n#url6=6\n#url7=7\n"
                                                    "#url8=8\n#url9=9\n#URL10=10\n")
                                      << QList<QByteArray>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
}

void TestInfoFile::upgradeFiles()
{
    QFETCH(QByteArray, info);
    QFETCH(QList<QByteArray>, files);
    QCOMPARE(formUpgradeFiles(InfoFileValues(info)), files);
}

// The entries the update check reads, which corvella-sign will not sign inside another value; an address key is "url"
// and digits alone, however far the file's addresses reach.
void TestInfoFile::readKeys_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("read");

    // Read keys are "url" followed by digits or nothing, the same with "sha256_" or "size_" before
    // it, and the fixed names.
    for (const char* key : {"url", "url0", "url12", "sha256_url", "sha256_url3", "size_url0", "version", "date",
                            "method", "message", "product", "expires", "sig"})
        QTest::newRow(key) << QByteArray(key) << true;
    // A prefix counts only before an address key, so "size_version" and "sha256_x" are not read.
    // After "url" only digits may follow, and names near the read ones, such as "urls" or
    // "signature", do not match.
    for (const char* key : {"", "urls", "url1a", "url-1", "sha256_", "sha256_x", "size_urlx", "size_version", "notes",
                            "signature", "sha256_url_"})
        QTest::newRow(qPrintable("not " + QByteArray(key))) << QByteArray(key) << false;
}

void TestInfoFile::readKeys()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, read);
    QCOMPARE(isReadInfoFileKey(key), read);
}

void TestInfoFile::upgradeMethod_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<TacUpgradeMethod>("method");

    // Only the first character of the value decides: '1' is an external setup and '2' a redirect.
    // Anything else, including no entry at all, means self-upgrade.
    QTest::newRow("none") << QByteArray("#url=a") << TacUpgradeMethod::umSelfUpgrade;
    QTest::newRow("0") << QByteArray("#method=0") << TacUpgradeMethod::umSelfUpgrade;
    QTest::newRow("1") << QByteArray("#method=1") << TacUpgradeMethod::umUseExternalSetup;
    QTest::newRow("2") << QByteArray("#METHOD=2\r\n") << TacUpgradeMethod::umRedirectToURL;
    QTest::newRow("3") << QByteArray("#method=3") << TacUpgradeMethod::umSelfUpgrade;
    // "27" begins with '2', so it is a redirect and the rest is ignored.
    QTest::newRow("first character counts") << QByteArray("#method=27") << TacUpgradeMethod::umRedirectToURL;
    // The blank is the first character, so " 1" means self-upgrade.
    QTest::newRow("leading blank") << QByteArray("#method= 1") << TacUpgradeMethod::umSelfUpgrade;
}

void TestInfoFile::upgradeMethod()
{
    QFETCH(QByteArray, info);
    QFETCH(TacUpgradeMethod, method);
    QCOMPARE(readUpgradeMethod(InfoFileValues(info)), method);
}

void TestInfoFile::compareVersions_data()
{
    QTest::addColumn<QByteArray>("announced");
    QTest::addColumn<QByteArray>("installed");
    // Only the sign of CompareVersions(announced, installed) is checked.
    QTest::addColumn<int>("sign");

    // Up to four dot-separated parts are compared as numbers, and missing parts count as 0.
    QTest::newRow("1.115 after 1.114") << QByteArray("1.115") << QByteArray("1.114") << 1;
    QTest::newRow("1.114.0.0 equals 1.114") << QByteArray("1.114.0.0") << QByteArray("1.114") << 0;
    // 2 is below 114 as a number, though "1.2" sorts after "1.114" as text.
    QTest::newRow("1.2 before 1.114 by number") << QByteArray("1.2") << QByteArray("1.114") << -1;
    QTest::newRow("2.0 after 1.114") << QByteArray("2.0") << QByteArray("1.114") << 1;
    // When either side is not all numbers, the whole texts are compared; "1.114a" has the same
    // start but is longer, so it comes after.
    QTest::newRow("1.114a: whole texts") << QByteArray("1.114a") << QByteArray("1.114") << 1;
    // As texts, "1.2" comes before "1.x" because '2' sorts before 'x'.
    QTest::newRow("installed not a number: whole texts") << QByteArray("1.2") << QByteArray("1.x") << -1;
    // Empty text sorts before any other.
    QTest::newRow("empty before any version") << QByteArray("") << QByteArray("1.114") << -1;
    QTest::newRow("empty equals empty") << QByteArray("") << QByteArray("") << 0;
    // A fifth part is not compared, so 2.0.1.7.9 equals 2.0.1.7.
    QTest::newRow("fifth part ignored") << QByteArray("2.0.1.7.9") << QByteArray("2.0.1.7") << 0;
    QTest::newRow("leading zeros") << QByteArray("01.0114") << QByteArray("1.114") << 0;
    QTest::newRow("10 after 9 by number, not by text") << QByteArray("10") << QByteArray("9") << 1;
    // The empty part forces a text compare, and '.' sorts before '0', so "1..2" comes first.
    QTest::newRow("empty part: whole texts") << QByteArray("1..2") << QByteArray("1.0.2") << -1;
    // The part has too many digits, so the texts are compared and '1' comes before '9'.
    QTest::newRow("part too large: whole texts") << QByteArray("100000000000") << QByteArray("99999999999") << -1;
    // The blank forces a text compare, and ' ' sorts before '2'.
    QTest::newRow("blank in a part: whole texts") << QByteArray(" 3") << QByteArray("2") << -1;
    // 9 is below 10 as a number, and the fourth part is the last one compared.
    QTest::newRow("last part decides") << QByteArray("1.0.0.9") << QByteArray("1.0.0.10") << -1;
}

void TestInfoFile::compareVersions()
{
    QFETCH(QByteArray, announced);
    QFETCH(QByteArray, installed);
    QFETCH(int, sign);
    const int result = CompareVersions(announced, installed);
    // Turns any result into -1, 0 or 1.
    QCOMPARE((result > 0) - (result < 0), sign);
}

void TestInfoFile::newerByNumber_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<bool>("newer");
    // "newer" is the answer when any text may be announced, and "newerWhenNumeric" the answer when
    // only numeric versions count.
    QTest::addColumn<bool>("newerWhenNumeric");

    QTest::newRow("newer") << QByteArray("#version=1.115\r\n") << QByteArray("1.114") << true << true;
    QTest::newRow("equal") << QByteArray("#Version=1.114.0.0\r\n") << QByteArray("1.114") << false << false;
    QTest::newRow("older") << QByteArray("#version=1.2\r\n") << QByteArray("1.114") << false << false;
    // A missing or empty version is never newer.
    QTest::newRow("no version entry") << QByteArray("#url=a\r\n") << QByteArray("1.114") << false << false;
    QTest::newRow("empty version entry") << QByteArray("#version=\r\n") << QByteArray("1.114") << false << false;
    // After 1.114 as texts, before it as numbers: an older build must not pass for a newer one.
    QTest::newRow("letter in a part") << QByteArray("#version=1.99b\r\n") << QByteArray("1.114") << true << false;
    // The letter forces a text compare, which says newer. numericOnly refuses any version that is
    // not all numbers, even one that would be newer.
    QTest::newRow("newer, with a letter") << QByteArray("#version=1.115a\r\n") << QByteArray("1.114") << true << false;
    QTest::newRow("empty part") << QByteArray("#version=2..0\r\n") << QByteArray("1.114") << true << false;
    QTest::newRow("part too large") << QByteArray("#version=1.99999999999\r\n") << QByteArray("1.114") << true << false;
    // A sign before a part makes it no number.
    QTest::newRow("signed part") << QByteArray("#version=+2.0\r\n") << QByteArray("1.114") << true << false;
    QTest::newRow("blank in a part") << QByteArray("#version=2.0 \r\n") << QByteArray("1.114") << true << false;
    // The fifth part is not compared, yet numericOnly still requires it to be numeric.
    QTest::newRow("letters in a fifth part")
        << QByteArray("#version=1.115.0.0.x\r\n") << QByteArray("1.114") << true << false;
    // Leading zeros are allowed, so 01.0115 reads as 1.115 and is newer under both rules.
    QTest::newRow("leading zeros") << QByteArray("#version=01.0115\r\n") << QByteArray("1.114") << true << true;
}

void TestInfoFile::newerByNumber()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, installed);
    QFETCH(bool, newer);
    QFETCH(bool, newerWhenNumeric);
    const InfoFileValues values(info);
    QCOMPARE(IsNewerVersion(values, TauAutoUpgraderVersionControl::byNumber, installed, "01/01/2000",
                            AnnouncedVersions::anyText),
             newer);
    QCOMPARE(IsNewerVersion(values, TauAutoUpgraderVersionControl::byNumber, installed, "01/01/2000",
                            AnnouncedVersions::numericOnly),
             newerWhenNumeric);
}

void TestInfoFile::parseVersionDate_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDate>("date");

    const QDate today; // a null date in the table stands for today
    // Dates are read as month/day/year, and any text that is not a valid date gives today.
    QTest::newRow("month/day/year") << QByteArray("12/31/2024") << QDate(2024, 12, 31);
    QTest::newRow("no leading zeros") << QByteArray("2/3/2001") << QDate(2001, 2, 3);
    QTest::newRow("leap day") << QByteArray("02/29/2024") << QDate(2024, 2, 29);
    // That year has no leap day, so the text is not a valid date.
    QTest::newRow("no leap day") << QByteArray("02/29/2023") << today;
    QTest::newRow("month 13") << QByteArray("13/01/2024") << today;
    // There is no month 31, so a day-first text falls back to today.
    QTest::newRow("day/month order is not read") << QByteArray("31/12/2024") << today;
    QTest::newRow("one slash") << QByteArray("12/2024") << today;
    QTest::newRow("empty") << QByteArray() << today;
    QTest::newRow("not a number") << QByteArray("Dec/31/2024") << today;
    // Exactly two slashes are needed.
    QTest::newRow("third slash") << QByteArray("12/31/2024/1") << today;
    // Year 0 is refused rather than read as a year.
    QTest::newRow("year 0") << QByteArray("1/1/0") << today;
}

void TestInfoFile::parseVersionDate()
{
    QFETCH(QByteArray, text);
    QFETCH(QDate, date);
    // Today is taken both before and after the call, and the parsed date may match either one. A
    // run across midnight therefore still passes.
    const QDate before = QDate::currentDate();
    const QDate parsed = ParseVersionDate(text);
    if (date.isValid())
        QCOMPARE(parsed, date);
    else
        QVERIFY(parsed == before || parsed == QDate::currentDate());
}

void TestInfoFile::newerByDate_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<bool>("newer");

    // By date, the announced date must be strictly later than the installed one.
    QTest::newRow("later") << QByteArray("#date=01/02/2024\r\n") << QByteArray("01/01/2024") << true;
    QTest::newRow("same day") << QByteArray("#date=01/01/2024\r\n") << QByteArray("01/01/2024") << false;
    QTest::newRow("earlier") << QByteArray("#date=12/31/2023\r\n") << QByteArray("01/01/2024") << false;
    // The entries are compared as dates, not as texts.
    QTest::newRow("by date, not by text") << QByteArray("#date=2/1/2024") << QByteArray("10/1/2023") << true;
    // Read as today, these would look newer than every installed build on every check.
    QTest::newRow("no date entry") << QByteArray("#version=9\r\n") << QByteArray("01/01/2000") << false;
    // An unreadable announced date, like a missing one, is not newer.
    QTest::newRow("unreadable date") << QByteArray("#date=soon\r\n") << QByteArray("01/01/2000") << false;
    // An unreadable installed date counts as today, so an old announced date is not newer.
    QTest::newRow("installed unreadable counts as today")
        << QByteArray("#date=01/01/2000\r\n") << QByteArray("x") << false;
}

void TestInfoFile::newerByDate()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, installed);
    QFETCH(bool, newer);
    // Only versions by number must be numeric.
    for (const AnnouncedVersions announced : {AnnouncedVersions::anyText, AnnouncedVersions::numericOnly})
        QCOMPARE(
            IsNewerVersion(InfoFileValues(info), TauAutoUpgraderVersionControl::byDate, "0.0", installed, announced),
            newer);
}

void TestInfoFile::signedInfoFileRefusal_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("product");
    // An empty refusal means the file is taken.
    QTest::addColumn<std::optional<InfoFileRefusal>>("refusal");

    // Every row shares these entries and adds a product or an expiry.
    const QByteArray entries = "#version=2.0\r\n#url=http://u.example/corvella\r\n";
    const std::optional<InfoFileRefusal> taken;
    const QString corvella = QStringLiteral("corvella");
    QTest::newRow("signed for the product")
        << m_signer.signedInfo(entries + "#product=corvella\r\n") << corvella << taken;
    // The key and the title both match without regard to case.
    QTest::newRow("product without regard to case")
        << m_signer.signedInfo(entries + "#Product=Corvella\r\n") << corvella << taken;
    // A file with no signature line is noSignature, while a signature that fails is badSignature.
    QTest::newRow("unsigned") << entries + "#product=corvella\r\n"
                              << corvella << std::optional(InfoFileRefusal::noSignature);
    QTest::newRow("signed with another key") << UpdateSigner().signedInfo(entries + "#product=corvella\r\n") << corvella
                                             << std::optional(InfoFileRefusal::badSignature);
    // The helper changes the signature line of a well-signed file, which then fails as
    // badSignature.
    QTest::newRow("second signature: S + L")
        << UpdateSigner::withOrderAddedToSignatureLine(m_signer.signedInfo(entries + "#product=corvella\r\n"))
        << corvella << std::optional(InfoFileRefusal::badSignature);
    // A missing or empty product is noProduct, not otherProduct.
    QTest::newRow("no product") << m_signer.signedInfo(entries) << corvella
                                << std::optional(InfoFileRefusal::noProduct);
    QTest::newRow("empty product") << m_signer.signedInfo(entries + "#product=\r\n") << corvella
                                   << std::optional(InfoFileRefusal::noProduct);
    QTest::newRow("another product") << m_signer.signedInfo(entries + "#product=fax broadcaster\r\n") << corvella
                                     << std::optional(InfoFileRefusal::otherProduct);
    // The title must match as a whole: "corvella pro" contains it but is another product.
    QTest::newRow("a product holding the title") << m_signer.signedInfo(entries + "#product=corvella pro\r\n")
                                                 << corvella << std::optional(InfoFileRefusal::otherProduct);
    // An empty program title matches no product.
    QTest::newRow("a program that does not know its product")
        << m_signer.signedInfo(entries + "#product=corvella\r\n") << QString()
        << std::optional(InfoFileRefusal::otherProduct);
    // Today is 03/15/2025.
    QTest::newRow("expires today") << m_signer.signedInfo(entries + "#product=corvella\r\n#expires=03/15/2025\r\n")
                                   << corvella << taken;
    // The expiry day itself still passes, and the day after it is refused.
    QTest::newRow("expired yesterday") << m_signer.signedInfo(entries + "#product=corvella\r\n#expires=03/14/2025\r\n")
                                       << corvella << std::optional(InfoFileRefusal::expired);
    // Read month first, 4/1 falls after the day passed in, so the file is taken.
    QTest::newRow("expiry read month first")
        << m_signer.signedInfo(entries + "#product=corvella\r\n#expires=4/1/2025\r\n") << corvella << taken;
    // An unreadable expiry counts as expired, not as having no expiry.
    QTest::newRow("unreadable expiry") << m_signer.signedInfo(entries + "#product=corvella\r\n#expires=soon\r\n")
                                       << corvella << std::optional(InfoFileRefusal::expired);
}

void TestInfoFile::signedInfoFileRefusal()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, product);
    QFETCH(std::optional<InfoFileRefusal>, refusal);
    // Today is passed in rather than read from the clock, so the expiry rows always give the same
    // result.
    QCOMPARE(corvella::signedInfoFileRefusal(InfoFileValues(info), m_signer.publicKey(), product, QDate(2025, 3, 15)),
             refusal);
}

// Runs the slots without a GUI application. The moc output is included because the Q_OBJECT class
// is defined here.
QTEST_GUILESS_MAIN(TestInfoFile)
#include "TestInfoFile.moc"
