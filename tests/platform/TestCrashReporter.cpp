/*
 * Checks the crash report path: the report text written for an exception, the message shown, the
 * mail sent only when the user asks for it, the handler called before each mail, and the fallbacks
 * when no mail client takes the mail. init gives each test fresh scripted message boxes, which
 * answer in the order queued by setNextAnswer, and a fresh recording mail client. cleanup removes
 * the handler and both of these. The mail tests drop the recording client and put a shell script
 * named xdg-email alone on PATH, so the sending code runs against that script.
 */
#include "config/BuildConfig.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/core/CrashReport.h"
#include "platform/core/MailClient.h"
#include "platform/desktop/CrashReporter.h"
#include "platform/desktop/ExceptionHandling.h"
#include "platform/desktop/InputBox.h"
#include "platform/desktop/MessageBox.h"
#include "platform/system/Errors.h"
#include "support/AnswerNextDialog.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

using namespace corvella;
using namespace corvella::platform;

// Outside the anonymous namespace and never inlined, so that it is a function of its own among the program's
// exported ones, as the program's own operations are.
[[gnu::noinline]] void openMissingSourceList()
{
    // The error is raised here, one frame below the test, so the report's call stack can be
    // searched for this name.
    throw InOutError("File not found");
}

namespace {

// A stand-in xdg-email, the only program on PATH while this lives.
class XdgEmailOnPath
{
public:
    // PATH is saved before it is replaced, so the destructor restores it even when writing the
    // script failed.
    explicit XdgEmailOnPath(const QByteArray& script) : m_path(qgetenv("PATH"))
    {
        QFile program(m_folder.filePath("xdg-email"));
        // The script gets a shell line before its body. If it cannot be written, PATH still points
        // at this folder and no xdg-email is found.
        if (program.open(QIODevice::WriteOnly) && program.write("#!/bin/sh\n" + script) > 0) {
            program.close();
            // Adds only the owner's execute bit, which is enough for this process to run the
            // script.
            program.setPermissions(program.permissions() | QFile::ExeOwner);
        }
        // PATH now holds this folder alone, so a script must name any other program by its full
        // path, as the argument-recording script does with mv.
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~XdgEmailOnPath() { qputenv("PATH", m_path); }
    XdgEmailOnPath(const XdgEmailOnPath&) = delete;
    XdgEmailOnPath& operator=(const XdgEmailOnPath&) = delete;

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

// xdg-email's status where no mail client is set up.
const QByteArray noMailClient = "exit 3\n";

// One call to the exception handler as the handler saw it: the action, the execute flag on entry,
// the mail subject and message on entry, and how many mails had been composed before the call.
struct HandlerCall
{
    std::uint8_t action;
    bool execute;
    QString subject;
    QString message;
    qsizetype mailsSent;
};

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void reportNamesTheError_data();
    void reportNamesTheError();
    void reportShowsWhereTheErrorWasRaised();
    void errorIsShownAndSentOnlyOnRequest_data();
    void errorIsShownAndSentOnlyOnRequest();
    void handlerHasItsSayBeforeEachMail();
    void handlerErrorDoesNotStopTheReport();
    void handlerCanCancelTheMail();
    void inputBoxAnswers_data();
    void inputBoxAnswers();
    void mailtoAddressEncodesEverything();
    void xdgEmailGetsTheMail();
    void failedMailGoesToTheMailtoAddress_data();
    void failedMailGoesToTheMailtoAddress();
    void unsentReportIsSavedToAFile();

private:
    std::optional<ScriptedMessageBox> m_messages;
    std::optional<RecordingMailClient> m_mails;
};

void TestCrashReporter::init()
{
    setApplicationTitle(QStringLiteral("Brand title"));
    // Fresh objects for each test, so answers and records left by a failed test do not carry over.
    m_messages.emplace();
    m_mails.emplace();
}

void TestCrashReporter::cleanup()
{
    // Removing the handler first keeps one test's handler from seeing the next test's reports.
    setExceptionActionHandler({});
    m_mails.reset();
    m_messages.reset();
}

void TestCrashReporter::reportNamesTheError_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");

    // The class line names the thrown type: the program's error class name for InOutError, the C++
    // name for a standard exception, and the bare type with Unknown error as the message for a
    // value that is no exception class.
    QTest::newRow("operation error") << std::make_exception_ptr(InOutError("File not found")) << "EInOutError"
                                     << "File not found";
    QTest::newRow("standard error") << std::make_exception_ptr(std::out_of_range("Index 7")) << "std::out_of_range"
                                    << "Index 7";
    QTest::newRow("not an exception class") << std::make_exception_ptr(42) << "int"
                                            << "Unknown error";
}

void TestCrashReporter::reportNamesTheError()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, className);
    QFETCH(QString, message);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.114"));
    // One second earlier, since a time in ISO form holds whole seconds and may fall just before
    // the moment the test began.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    // The report's first lines are fixed: class, message, time, application title, version, a Call
    // stack heading, then at least one indented frame.
    const QStringList lines = writeCrashReport(error).split(u'\n');

    QVERIFY(lines.size() > 6);
    QCOMPARE(lines.mid(0, 2), (QStringList{"Exception class: " + className, "Message: " + message}));
    QVERIFY2(lines[2].startsWith("Time: "), qPrintable(lines[2]));
    const QDateTime time = QDateTime::fromString(lines[2].mid(6), Qt::ISODate);
    QVERIFY(time >= before && time <= QDateTime::currentDateTime());
    QCOMPARE(lines.mid(3, 3), (QStringList{"Application: Brand title", "Version: 1.0.0.114", "Call stack:"}));
    QVERIFY(lines[6].startsWith("  ") && lines[6].size() > 2);
}

// The failed operation has returned long before the report is written.
void TestCrashReporter::reportShowsWhereTheErrorWasRaised()
{
    std::optional<InOutError> raised;
    try {
        openMissingSourceList();
    } catch (const InOutError& error) {
        // The error is caught and kept, so the throwing frame has returned before the report is
        // written.
        raised = error;
    }
    QVERIFY(raised);

    // A copy, as an error carried from a worker to the window is.
    const QString report = writeCrashReport(std::make_exception_ptr(*raised));

    // Only the text from the Call stack heading on is searched, so the name cannot match elsewhere
    // in the report.
    QVERIFY2(report.mid(report.indexOf("\nCall stack:\n")).contains("openMissingSourceList()"), qPrintable(report));
}

void TestCrashReporter::errorIsShownAndSentOnlyOnRequest_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("mails");
    // OK shows the error and composes nothing; Send Report composes one mail.
    QTest::newRow("OK") << int(MessageBox::Ok) << 0;
    QTest::newRow("Send Report") << int(MessageBox::SendReport) << 1;
}

// Without a handler installed, the mail carries the stored settings and the report.
void TestCrashReporter::errorIsShownAndSentOnlyOnRequest()
{
    QFETCH(int, answer);
    QFETCH(int, mails);
    m_messages->setNextAnswer(static_cast<MessageBox::Button>(answer));

    reportException(std::make_exception_ptr(InOutError("File access denied")));

    // The box has the application title as its caption, the bare message as its text and the
    // critical icon.
    QCOMPARE(m_messages->takeShown(),
             (QList<ScriptedMessageBox::Shown>{{"Brand title", "File access denied", MessageBox::Critical}}));
    const QList<RecordingMailClient::Mail> composed = m_mails->takeComposed();
    QCOMPARE(composed.size(), mails);
    if (mails == 0)
        return;
    const TEurekaModuleOptions stored = TEurekaModuleOptions::stored();
    // The recipient comes from the build configuration, while the handler test below expects the
    // stored options' address.
    QCOMPARE(composed[0].recipient, QString::fromUtf8(build_config::BugReportRecipient));
    QCOMPARE(composed[0].subject, stored.emailSubject());
    // The report follows the stored message after one newline, beginning with its class line.
    QVERIFY2(composed[0].body.startsWith(stored.emailMessage() + "\nException class: EInOutError\nMessage: File "
                                                                 "access denied\n"),
             qPrintable(composed[0].body));
}

// Each report starts from the stored settings, however the handler left the previous one.
void TestCrashReporter::handlerHasItsSayBeforeEachMail()
{
    QList<HandlerCall> calls;
    QStringList reports;
    QList<RecordingMailClient::Mail> mails;
    // The handler records what it sees, then rewrites the subject and appends text with CR breaks,
    // so the second call shows whether the changes carry over to the next report.
    setExceptionActionHandler([&](TEurekaExceptionRecord& record, std::uint8_t action, bool& execute) {
        // Taking the mails composed so far at each call makes mailsSent show whether the mail is
        // composed before or after the handler runs.
        mails += m_mails->takeComposed();
        calls.append({action, execute, record.options->emailSubject(), record.options->emailMessage(), mails.size()});
        reports.append(record.reportText);
        record.options->setEmailSubject(QStringLiteral("Rewritten"));
        record.options->setEmailMessage(record.options->emailMessage() + "\rAddress\r" + record.reportText);
    });
    // Two answers are queued, one for each report's box.
    m_messages->setNextAnswer(MessageBox::SendReport);
    m_messages->setNextAnswer(MessageBox::SendReport);

    reportException(std::make_exception_ptr(InOutError("File not found")));
    // A second, different error, so the second report can be told apart from the first.
    reportException(std::make_exception_ptr(WriteError()));

    const TEurekaModuleOptions stored = TEurekaModuleOptions::stored();
    QCOMPARE(calls.size(), 2);
    for (qsizetype index = 0; index < calls.size(); ++index) {
        QCOMPARE(calls[index].action, sendingEmailAction);
        QVERIFY(calls[index].execute);
        QCOMPARE(calls[index].subject, stored.emailSubject());
        QCOMPARE(calls[index].message, stored.emailMessage());
        // 0 before the first mail and 1 before the second: the handler runs before each mail, not
        // after it.
        QCOMPARE(calls[index].mailsSent, index);
    }
    QVERIFY(reports[1].startsWith("Exception class: EWriteError\n"));
    mails += m_mails->takeComposed();
    // Both mails carry the handler's rewrites, and with a handler the recipient is the stored
    // address.
    QCOMPARE(mails, (QList<RecordingMailClient::Mail>{
                        {stored.emailAddress(), "Rewritten", stored.emailMessage() + "\rAddress\r" + reports[0]},
                        {stored.emailAddress(), "Rewritten", stored.emailMessage() + "\rAddress\r" + reports[1]}}));
}

void TestCrashReporter::handlerErrorDoesNotStopTheReport()
{
    // The handler changes the subject and then throws; the change made before the throw still
    // reaches the mail.
    setExceptionActionHandler([](TEurekaExceptionRecord& record, std::uint8_t, bool&) {
        record.options->setEmailSubject(QStringLiteral("Half done"));
        throw std::runtime_error("Handler failed");
    });
    m_messages->setNextAnswer(MessageBox::SendReport);

    reportException(std::make_exception_ptr(InOutError("File not found")));

    QCOMPARE(m_messages->takeShown(),
             (QList<ScriptedMessageBox::Shown>{{"Brand title", "File not found", MessageBox::Critical}}));
    const QList<RecordingMailClient::Mail> composed = m_mails->takeComposed();
    QCOMPARE(composed.size(), 1);
    QCOMPARE(composed[0].subject, QStringLiteral("Half done"));
    QVERIFY(composed[0].body.contains("\nException class: EInOutError\nMessage: File not found\n"));
}

void TestCrashReporter::handlerCanCancelTheMail()
{
    // Clearing execute stops the mail even though the user chose Send Report.
    setExceptionActionHandler([](TEurekaExceptionRecord&, std::uint8_t, bool& execute) { execute = false; });
    m_messages->setNextAnswer(MessageBox::SendReport);

    reportException(std::make_exception_ptr(InOutError("File not found")));

    QVERIFY(m_mails->takeComposed().isEmpty());
}

void TestCrashReporter::inputBoxAnswers_data()
{
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");

    // The answer is the default '@' plus what is typed at its end. Clearing first replaces the
    // default, and Escape returns the default unchanged whatever was typed.
    QTest::newRow("typed, OK") << false << " me at home " << int(Qt::Key_Return) << "@ me at home ";
    QTest::newRow("cleared, OK") << true << "" << int(Qt::Key_Return) << "";
    QTest::newRow("typed, Escape") << true << "me@example.org" << int(Qt::Key_Escape) << "@";
}

void TestCrashReporter::inputBoxAnswers()
{
    QFETCH(bool, clear);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, answer);
    QString caption;
    QString prompt;
    // The dialog is answered once it appears, by reading its caption and label and typing into its
    // line edit.
    answerNextDialog([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        prompt = dialog->findChild<QLabel*>()->text();
        auto* field = dialog->findChild<QLineEdit*>();
        if (clear)
            field->clear();
        // end(false) moves the cursor to the end without selecting, so typing appends to the field
        // instead of replacing it.
        field->end(false);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, static_cast<Qt::Key>(key));
    });

    QCOMPARE(InputBox::instance().get(QStringLiteral("Request"), QStringLiteral("Line 1\rLine 2"), QStringLiteral("@")),
             answer);
    QCOMPARE(caption, QStringLiteral("Request"));
    // The prompt's lone CR breaks the line on screen too.
    QCOMPARE(prompt, QStringLiteral("Line 1\nLine 2"));
}

void TestCrashReporter::mailtoAddressEncodesEverything()
{
    // Every reserved character in subject and body is percent-encoded. Each CR, LF or CR LF
    // becomes a single %0D%0A, and non-ASCII text is sent as UTF-8 bytes.
    QCOMPARE(mailtoAddress(QStringLiteral("bugs@corvella.example"), QStringLiteral("A&B #1 100%"),
                           QStringLiteral("one\rtwo\nthree\r\nvier ü+=?"))
                 .toEncoded(),
             QByteArray("mailto:bugs@corvella.example?subject=A%26B%20%231%20100%25"
                        "&body=one%0D%0Atwo%0D%0Athree%0D%0Avier%20%C3%BC%2B%3D%3F"));
}

// A stand-in xdg-email on PATH writes down its arguments, one per NUL-ended field.
void TestCrashReporter::xdgEmailGetsTheMail()
{
    // Dropping the recording client makes MailClient::instance() the one that runs xdg-email.
    m_mails.reset();
    // Records any fallback open of a mailto: address; none is expected when xdg-email starts.
    RecordingUrlOpener opener;
    // The script writes a .part file and then renames it, so the arguments file only appears once
    // it is complete.
    const XdgEmailOnPath xdgEmailOnPath(
        "printf '%s\\0' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.arguments\"\n");

    const bool started = MailClient::instance().compose(QStringLiteral("bugs@corvella.example"),
                                                        QStringLiteral("BUG report: A Ver:1.0.0.114"),
                                                        QStringLiteral("Message\rCusomter E-mail: @\rReport\nline"));

    QVERIFY(started);
    QVERIFY(opener.takeOpened().isEmpty());
    QFile arguments(xdgEmailOnPath.filePath("xdg-email.arguments"));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // The CRs in the body reach xdg-email as LF, the recipient comes last, and the final NUL
    // leaves one empty field at the end of the split.
    QCOMPARE(arguments.readAll().split('\0'),
             (QByteArrayList{"--subject", "BUG report: A Ver:1.0.0.114", "--body",
                             "Message\nCusomter E-mail: @\nReport\nline", "bugs@corvella.example", ""}));
}

void TestCrashReporter::failedMailGoesToTheMailtoAddress_data()
{
    QTest::addColumn<QByteArray>("xdgEmail");
    QTest::addColumn<bool>("openerOpens");
    QTest::addColumn<bool>("mailtoOpened");
    QTest::addColumn<bool>("composed");

    // Exit 0 means xdg-email took the mail. Exit 3 passes the mailto: address to the shell, and
    // compose then succeeds only if that open does.
    QTest::newRow("xdg-email takes it") << QByteArray("exit 0\n") << true << false << true;
    QTest::newRow("no mail client set up") << noMailClient << true << true << true;
    QTest::newRow("no mail client at all") << noMailClient << false << true << false;
}

void TestCrashReporter::failedMailGoesToTheMailtoAddress()
{
    QFETCH(QByteArray, xdgEmail);
    QFETCH(bool, openerOpens);
    QFETCH(bool, mailtoOpened);
    QFETCH(bool, composed);
    m_mails.reset();
    const XdgEmailOnPath xdgEmailOnPath(xdgEmail);
    RecordingUrlOpener opener;
    // Queues the answer for the mailto: open.
    opener.setNextResult(openerOpens);
    const QString recipient = QStringLiteral("bugs@corvella.example");
    const QString subject = QStringLiteral("Bug report");
    const QString body = QStringLiteral("Message\rReport");

    QCOMPARE(MailClient::instance().compose(recipient, subject, body), composed);

    const QList<RecordingUrlOpener::Opened> opened = opener.takeOpened();
    QCOMPARE(opened.size(), mailtoOpened ? 1 : 0);
    if (mailtoOpened) {
        QCOMPARE(opened[0].way, UrlOpener::Shell);
        QCOMPARE(opened[0].url, mailtoAddress(recipient, subject, body).toEncoded().toStdString());
    }
}

// Neither xdg-email nor the mailto: address finds a mail client, and the first file chosen cannot be written: the
// report still ends up in a file.
void TestCrashReporter::unsentReportIsSavedToAFile()
{
    m_mails.reset();
    const XdgEmailOnPath xdgEmailOnPath(noMailClient);
    RecordingUrlOpener opener;
    // The mailto: open fails too, so the report is offered for saving instead.
    opener.setNextResult(false);
    ScriptedFileDialog files;
    const QString unwritable = xdgEmailOnPath.filePath("missing/report.txt");
    const QString saved = xdgEmailOnPath.filePath("report.txt");
    // The first name lies in a folder that does not exist, so writing fails. After the third
    // answer, Yes, a second dialog gives the name that works.
    files.setNextSaveFileName(unwritable);
    files.setNextSaveFileName(saved);
    m_messages->setNextAnswer(MessageBox::SendReport);
    m_messages->setNextAnswer(MessageBox::Yes);
    m_messages->setNextAnswer(MessageBox::Yes);

    reportException(std::make_exception_ptr(InOutError("File not found")));

    const QStringList texts = m_messages->takeTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[1], "No mail client could be started to send the report.\nSave the report to a file?");
    QVERIFY2(texts[2].startsWith("The report could not be saved to " + QDir::toNativeSeparators(unwritable)),
             qPrintable(texts[2]));
    // Two file dialogs: the one whose save failed and the one that saved.
    QCOMPARE(files.takeShown().size(), 2);
    QFile report(saved);
    QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
    const TEurekaModuleOptions stored = TEurekaModuleOptions::stored();
    const QString text = QString::fromUtf8(report.readAll());
    // The file holds the mail as it would have been sent: To and Subject lines from the stored
    // options, a blank line, then the stored message and the report.
    QVERIFY2(text.startsWith("To: " + stored.emailAddress() + "\nSubject: " + stored.emailSubject() + "\n\n" +
                             stored.emailMessage() + "\nException class: EInOutError\nMessage: File not found\n"),
             qPrintable(text));
}

QTEST_MAIN(TestCrashReporter)

#include "TestCrashReporter.moc"
