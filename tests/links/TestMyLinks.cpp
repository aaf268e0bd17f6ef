/*
 * Checks the link helpers that build and open the homepage visit link, the welcome address
 * template and protected links. The members fix the debugger answer, put the program file in a
 * temporary folder and hold the stored addresses and a recording URL opener for the whole run.
 * init returns every test to the same state: a window title, a build file holding v=2.5, and
 * protected homepage and visit addresses. Tests then compare what the opener recorded.
 */
#include "corvella-protect/StringEncryption.h"
#include "links/MyLinks.h"
#include "platform/core/ApplicationTitle.h"
#include "protect/StringProtection.h"
#include "support/AwaitWorkers.h"
#include "support/FixedAddresses.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"
#include "workers/HomepageLink.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace corvella;

class TestMyLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void homepageLink_data();
    void homepageLink();
    void welcomeTemplate_data();
    void welcomeTemplate();
    void protectedLinkWithReferral_data();
    void protectedLinkWithReferral();
    void overlappingWorkersOpenTheRightLink();

private:
    void setBuild(const QByteArray& entry);
    void setAddresses(const std::string& homepage, const std::string& homepageLink);

    // Declared first because m_programFile below names a file inside it, and members are built in
    // declaration order.
    QTemporaryDir m_dir;
    FixedDebugger m_debugger{false};
    // setBuild writes v.dat into the same folder, and the rows' expected versions follow that
    // file.
    ProgramFileAt m_programFile{m_dir.filePath(QStringLiteral("corvella"))};
    // Starts empty; init stores both addresses before every test.
    FixedAddresses m_addresses{{}, {}};
    RecordingUrlOpener m_opener;
};

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

void TestMyLinks::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestMyLinks::init()
{
    // Throws away opens left by an earlier test, such as late ones from link workers, so each test
    // counts only its own.
    m_opener.takeOpened();
    platform::setApplicationTitle(QStringLiteral("Foo Bar (Free)"));
    setBuild("v=2.5");
    // The addresses go through protectString before they are stored, so the code under test reads
    // protected text. Tests that need other addresses call setAddresses again.
    setAddresses("https://corvella.test/", "https://corvella.test/visit");
}

void TestMyLinks::cleanupTestCase()
{
    // Workers a failed test left behind must not meet the real browser.
    awaitWorkers();
}

void TestMyLinks::setBuild(const QByteArray& entry)
{
    QFile file(m_dir.filePath(QStringLiteral("v.dat")));
    // Truncate makes a shorter entry replace a longer one completely.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(entry);
}

void TestMyLinks::setAddresses(const std::string& homepage, const std::string& homepageLink)
{
    m_addresses.set(protectString(homepage), protectString(homepageLink));
}

void TestMyLinks::homepageLink_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("link");

    // Each row traces title and build to the referral. From "Foo Bar (Free)" the name is the text
    // before the first parenthesis, trimmed to "Foo Bar", and its space becomes %20 in the link.
    // The version is the text after v=.
    QTest::newRow("part in parentheses") << "Foo Bar (Free)" << QByteArray("v=2.5") << QByteArray("Foo Bar")
                                         << QByteArray("2.5")
                                         << QByteArray("https://corvella.test/visit?r=app,Foo%20Bar,2.5");
    QTest::newRow("cut at the first parenthesis, then trimmed")
        << "\t Foo (a) (b)" << QByteArray("v=2.5") << QByteArray("Foo") << QByteArray("2.5")
        << QByteArray("https://corvella.test/visit?r=app,Foo,2.5");
    // The leading space and the trailing control byte are both dropped from the name.
    QTest::newRow("no parenthesis") << " Corvella\x01" << QByteArray("v=2.5") << QByteArray("Corvella")
                                    << QByteArray("2.5")
                                    << QByteArray("https://corvella.test/visit?r=app,Corvella,2.5");
    // Nothing stands before the parenthesis, so the name is empty and the link keeps both commas
    // around it.
    QTest::newRow("title that is all parenthesis")
        << "(Free)" << QByteArray("v=2.5") << QByteArray() << QByteArray("2.5")
        << QByteArray("https://corvella.test/visit?r=app,,2.5");
    // A build of blanks only gives the version text no_version.
    QTest::newRow("blank build") << "Foo Bar" << QByteArray("v= \t") << QByteArray("Foo Bar")
                                 << QByteArray("no_version")
                                 << QByteArray("https://corvella.test/visit?r=app,Foo%20Bar,no_version");
    // A build with content is kept byte for byte, spaces included, and unlike the name's spaces
    // these are not encoded in the link.
    QTest::newRow("build used untrimmed")
        << "Foo Bar" << QByteArray("v= 1.2 ") << QByteArray("Foo Bar") << QByteArray(" 1.2 ")
        << QByteArray("https://corvella.test/visit?r=app,Foo%20Bar, 1.2 ");
}

void TestMyLinks::homepageLink()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, build);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, link);
    platform::setApplicationTitle(title);
    setBuild(build);

    QCOMPARE(bytes(LinkAppName()), name);
    QCOMPARE(bytes(LinkAppVersion()), version);
    // Exactly one shell open of the full link is expected.
    VisitHomepage(homepageVisit());

    const QList<RecordingUrlOpener::Opened> opened = m_opener.takeOpened();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.front().way, platform::UrlOpener::Shell);
    QCOMPARE(bytes(opened.front().url), link);
}

void TestMyLinks::welcomeTemplate_data()
{
    QTest::addColumn<QByteArray>("homepage");
    QTest::addColumn<QByteArray>("urlTemplate");

    // The template is the homepage, with a slash added only when it lacks one, followed by the
    // welcome path with four %s slots.
    QTest::newRow("slash added") << QByteArray("https://corvella.test/home")
                                 << QByteArray("https://corvella.test/home/app/welcome.php?app=%s&ver=%s&g=%s&hash=%s");
    QTest::newRow("no second slash") << QByteArray("https://corvella.test/")
                                     << QByteArray("https://corvella.test/app/welcome.php?app=%s&ver=%s&g=%s&hash=%s");
    // A blank or missing homepage gives an empty template. GetHomepageURL still returns the stored
    // text as it is, blanks included.
    QTest::newRow("blank address") << QByteArray(" \t") << QByteArray();
    QTest::newRow("nothing stored") << QByteArray() << QByteArray();
}

void TestMyLinks::welcomeTemplate()
{
    QFETCH(QByteArray, homepage);
    QFETCH(QByteArray, urlTemplate);
    setAddresses(homepage.toStdString(), "https://corvella.test/visit");

    // Seeded with text so the comparison proves the call overwrites its output, even with an empty
    // value.
    std::string url = "left over";
    GetHomepageURL(url);
    QCOMPARE(bytes(url), homepage);
    std::string result = "left over";
    GetWelcomeURL(result);
    QCOMPARE(bytes(result), urlTemplate);
}

void TestMyLinks::protectedLinkWithReferral_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("referral");
    QTest::addColumn<QByteArray>("opened");

    // A referral that starts with '?' is appended as given, one without it gets a '?', and an
    // empty one is left off. An empty stored address opens nothing and the call returns false.
    QTest::newRow("no referral") << QByteArray("https://corvella.test/p") << QByteArray()
                                 << QByteArray("https://corvella.test/p");
    QTest::newRow("referral with its question mark")
        << QByteArray("https://corvella.test/p") << QByteArray("?r=app,A,1")
        << QByteArray("https://corvella.test/p?r=app,A,1");
    QTest::newRow("question mark added") << QByteArray("https://corvella.test/p") << QByteArray("r=app,A,1")
                                         << QByteArray("https://corvella.test/p?r=app,A,1");
    QTest::newRow("nothing stored") << QByteArray() << QByteArray("?r=app,A,1") << QByteArray();
}

void TestMyLinks::protectedLinkWithReferral()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, referral);
    QFETCH(QByteArray, opened);
    // ReferralParam is shared with other link code, so each row sets it and none depends on an
    // earlier test.
    ReferralParam.set(referral.toStdString());

    QCOMPARE(OpenProtectedLink(protectString(address.toStdString())), !address.isEmpty());

    const QList<RecordingUrlOpener::Opened> tried = m_opener.takeOpened();
    QCOMPARE(tried.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(bytes(tried.front().url), opened);
}

void TestMyLinks::overlappingWorkersOpenTheRightLink()
{
    // Four requests run at once, each on a worker, to check that every worker opens the same
    // complete link.
    constexpr int workers = 4;
    for (int i = 0; i < workers; ++i)
        OpenHomepage();

    QList<RecordingUrlOpener::Opened> opened;
    // Opens arrive from the workers over time, so the check polls, adding each batch taken from
    // the opener until all four are in.
    QTRY_VERIFY((opened += m_opener.takeOpened(), opened.size() == workers));
    for (const RecordingUrlOpener::Opened& each : opened) {
        QCOMPARE(bytes(each.url), QByteArray("https://corvella.test/visit?r=app,Foo%20Bar,2.5"));
        // Each open happens on a worker thread, never on the test's own thread.
        QVERIFY(each.thread != QThread::currentThread());
    }
    // Waits until every recorded thread reference is null, which shows each worker has gone before
    // the test ends.
    QTRY_VERIFY(std::all_of(opened.begin(), opened.end(), [](const auto& each) { return each.thread.isNull(); }));
    // The workers also leave the referral, with its leading '?', in ReferralParam.
    QCOMPARE(bytes(ReferralParam.get()), QByteArray("?r=app,Foo%20Bar,2.5"));
}

QTEST_GUILESS_MAIN(TestMyLinks)
#include "TestMyLinks.moc"
