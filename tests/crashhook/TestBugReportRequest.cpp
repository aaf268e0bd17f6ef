/*
 * Tests BugReportRequest, which on the e-mail sending action asks for the customer's e-mail in an
 * input box. It then writes a fixed subject and a message body into the record's options, and it
 * leaves every other action alone. The body is the configured message, then "\rCusomter E-mail: ",
 * the answer, "\r" and the report text, in that order. Each test gets fresh scripted input and
 * message boxes and a recording mail client, made in init and dropped in cleanup. The last test
 * installs BugReportRequest as the exception action handler, so two failures in one run go through
 * the whole reporting path.
 */
#include "config/BuildConfig.h"
#include "crashhook/BugReportRequest.h"

#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/ExceptionHandling.h"
#include "platform/system/Errors.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

using namespace corvella;

namespace {

// The lines of the expected prompt are separated by "\r", not "\n", so the comparison below fails
// if the separator changes.
const QString prompt =
    QStringLiteral("It is better to leave your e-mail, then we can contact you when we solve the problem.\r"
                   "To leave your e-mail: enter your e-mail and double check it, and then click [OK]\r"
                   "To do NOT leave your e-mail: click [Cancel]");
// Built from the title that init sets, "Brand title", and the build's file version, so changing
// either means changing this too.
const QString subject = QStringLiteral("BUG report: Brand title Ver:") + QString::fromUtf8(build_config::FileVersion);

} // namespace

class TestBugReportRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void otherActionsPassUntouched_data();
    void otherActionsPassUntouched();
    void answerGoesIntoTheMessage_data();
    void answerGoesIntoTheMessage();
    void eachReportStartsFromTheConfiguredMessage();

private:
    // Held in std::optional so that init and cleanup can make and destroy a fresh fake for each
    // test; scripted answers and records then never carry over from one test to the next.
    std::optional<ScriptedInputBox> m_inputs;
    std::optional<ScriptedMessageBox> m_messages;
    std::optional<RecordingMailClient> m_mails;
};

void TestBugReportRequest::init()
{
    // Must come before the call under test, because the expected subject embeds this title.
    platform::setApplicationTitle(QStringLiteral("Brand title"));
    m_inputs.emplace();
    m_messages.emplace();
    m_mails.emplace();
}

void TestBugReportRequest::cleanup()
{
    // Removes the handler that eachReportStartsFromTheConfiguredMessage installs, then destroys
    // the fakes in the reverse order init made them.
    platform::setExceptionActionHandler({});
    m_mails.reset();
    m_messages.reset();
    m_inputs.reset();
}

// Action codes that must leave the options unchanged; the call casts them to std::uint8_t, so 255
// is the top of that range.
void TestBugReportRequest::otherActionsPassUntouched_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("5") << 5;
    QTest::newRow("255") << 255;
}

void TestBugReportRequest::otherActionsPassUntouched()
{
    QFETCH(int, action);
    TEurekaModuleOptions options;
    options.setEmailSubject(QStringLiteral("Subject"));
    options.setEmailMessage(QStringLiteral("Message"));
    TEurekaExceptionRecord record{QStringLiteral("Report"), &options};
    bool execute = true;
    // An answer is queued so that a wrongly shown box would still return; the empty takeShown
    // below proves that no box was shown.
    m_inputs->setNextText(QStringLiteral("me@example.org"));

    BugReportRequest(record, static_cast<std::uint8_t>(action), execute);

    QCOMPARE(options.emailSubject(), QStringLiteral("Subject"));
    QCOMPARE(options.emailMessage(), QStringLiteral("Message"));
    QVERIFY(execute);
    QVERIFY(m_inputs->takeShown().isEmpty());
}

void TestBugReportRequest::answerGoesIntoTheMessage_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("message");

    QTest::newRow("OK") << true << "me@example.org"
                        << "Configured"
                        << "Configured\rCusomter E-mail: me@example.org\rReport line 1\nReport line 2";
    QTest::newRow("OK with the field cleared") << true << ""
                                               << "Configured"
                                               << "Configured\rCusomter E-mail: \rReport line 1\nReport line 2";
    // Cancel yields "@", the text the box is shown with, rather than an empty answer.
    QTest::newRow("Cancel") << false << ""
                            << "Configured"
                            << "Configured\rCusomter E-mail: @\rReport line 1\nReport line 2";
    // The answer is neither trimmed nor checked for "@", and its "%1" is not substituted.
    QTest::newRow("no @, blanks around") << true << "  me at example %1 "
                                         << "Configured"
                                         << "Configured\rCusomter E-mail:   me at example %1 \rReport line 1\nReport "
                                            "line 2";
    // With an empty configured message the body starts with the "\r" separator.
    QTest::newRow("empty configured message") << true << "me@example.org"
                                              << ""
                                              << "\rCusomter E-mail: me@example.org\rReport line 1\nReport line 2";
}

void TestBugReportRequest::answerGoesIntoTheMessage()
{
    QFETCH(bool, pressOk);
    QFETCH(QString, typed);
    QFETCH(QString, configured);
    QFETCH(QString, message);
    TEurekaModuleOptions options;
    options.setEmailSubject(QStringLiteral("Configured subject"));
    options.setEmailMessage(configured);
    TEurekaExceptionRecord record{QStringLiteral("Report line 1\nReport line 2"), &options};
    bool execute = true;
    if (pressOk)
        m_inputs->setNextText(typed);
    else
        m_inputs->setNextCancel();

    BugReportRequest(record, platform::sendingEmailAction, execute);

    // Exactly one box, captioned "Request", with the prompt and "@" as its starting text.
    QCOMPARE(m_inputs->takeShown(), (QList<ScriptedInputBox::Shown>{{"Request", prompt, "@"}}));
    QCOMPARE(options.emailSubject(), subject);
    QCOMPARE(options.emailMessage(), message);
    // The answer goes only into the options' message; the record's report text is unchanged.
    QCOMPARE(record.reportText, QStringLiteral("Report line 1\nReport line 2"));
    QVERIFY(execute);
}

// Installed in the reporter, as start-up does: two failures in one run each ask, and neither body carries the other's
// answer.
void TestBugReportRequest::eachReportStartsFromTheConfiguredMessage()
{
    // Installed the way start-up does it, so each reportException below first asks through the
    // message box, then calls BugReportRequest, then composes a mail.
    platform::setExceptionActionHandler(BugReportRequest);
    // Read before any report, so both expected bodies are built from the configured text and not
    // from one already changed.
    const QString configured = TEurekaModuleOptions::stored().emailMessage();
    m_messages->setNextAnswer(platform::MessageBox::SendReport);
    // One SendReport answer for each of the two failures.
    m_messages->setNextAnswer(platform::MessageBox::SendReport);
    m_inputs->setNextText(QStringLiteral("first@example.org"));
    // The second report is cancelled, so its body must show "@" and not the first answer.
    m_inputs->setNextCancel();

    platform::reportException(std::make_exception_ptr(InOutError("File not found")));
    // A second error type, so each body's "Exception class:" line can be told apart.
    platform::reportException(std::make_exception_ptr(CreateFileError("/tmp/out/email1-0000001.txt")));

    QCOMPARE(m_inputs->takeShown().size(), 2);
    const QList<RecordingMailClient::Mail> mails = m_mails->takeComposed();
    QCOMPARE(mails.size(), 2);
    QCOMPARE(mails[0].subject, subject);
    QCOMPARE(mails[1].subject, subject);
    const QString first = configured + "\rCusomter E-mail: first@example.org\rException class: EInOutError\n";
    const QString second = configured + "\rCusomter E-mail: @\rException class: EFCreateError\n";
    QVERIFY2(mails[0].body.startsWith(first), qPrintable(mails[0].body));
    QVERIFY2(mails[1].body.startsWith(second), qPrintable(mails[1].body));
    // Exactly one e-mail line and one exception line in the second body prove that the first
    // report's text did not build up in the stored message.
    QCOMPARE(mails[1].body.count(QStringLiteral("Cusomter E-mail:")), 1);
    QCOMPARE(mails[1].body.count(QStringLiteral("Exception class:")), 1);
}

QTEST_MAIN(TestBugReportRequest)

#include "TestBugReportRequest.moc"
