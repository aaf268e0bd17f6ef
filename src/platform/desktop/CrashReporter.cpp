#include "platform/desktop/CrashReporter.h"

#include "config/BuildConfig.h"

#include "platform/core/MailClient.h"
#include "platform/desktop/BusyCursor.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QObject>
#include <QSaveFile>

namespace corvella::platform {

namespace {

ExceptionActionHandler exceptionActionHandler;

// Writes the whole text or leaves the file as it was; the system's message when that fails.
QString saveText(const QString& fileName, const QString& text)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0 && file.commit())
        return {};
    return file.errorString();
}

// Finding a mail client takes the desktop's tools some seconds at worst, while the window takes no input.
bool handedToMailClient(const QString& recipient, const QString& subject, const QString& body)
{
    const BusyCursor busy;
    return MailClient::instance().compose(recipient, subject, body);
}

// A report that no mail client took is kept in a file if the user wants it, to be sent some other way. A file that
// cannot be written is reported and another one asked for, until the report is saved or the user lets it go.
void offerToSaveReport(const QString& mail)
{
    QString question = QObject::tr("No mail client could be started to send the report.\nSave the report to a file?");
    while (MessageBox::instance().show(question, MessageBox::Yes | MessageBox::No, MessageBox::Yes,
                                       MessageBox::Question) == MessageBox::Yes) {
        const QString fileName =
            FileDialog::instance().getSaveFileName(QApplication::activeWindow(), QObject::tr("Save Report"),
                                                   QDir::home().filePath(QStringLiteral("bug-report.txt")));
        if (fileName.isEmpty())
            return;
        const QString error = saveText(fileName, mail);
        if (error.isEmpty())
            return;
        question = QObject::tr("The report could not be saved to %1: %2\nSave it to another file?")
                       .arg(QDir::toNativeSeparators(fileName), error);
    }
}

} // namespace

TEurekaModuleOptions TEurekaModuleOptions::stored()
{
    TEurekaModuleOptions options;
    options.setEmailAddress(QString::fromUtf8(build_config::BugReportRecipient));
    options.setEmailSubject(QStringLiteral("Bug report"));
    options.setEmailMessage(QStringLiteral("What were you doing when the error occurred?"));
    return options;
}

void setExceptionActionHandler(ExceptionActionHandler handler)
{
    exceptionActionHandler = std::move(handler);
}

void sendCrashReport(const QString& reportText)
{
    // Options of their own for each report: a report shown while an earlier one waits in its handler's dialog must
    // not change what the earlier one sends.
    TEurekaModuleOptions options = TEurekaModuleOptions::stored();
    TEurekaExceptionRecord record{reportText, &options};
    bool execute = true;
    if (exceptionActionHandler) {
        try {
            exceptionActionHandler(record, sendingEmailAction, execute);
        } catch (...) {
            // The handler's error does not stop the report.
        }
    }
    if (!execute)
        return;
    QString body = options.emailMessage();
    // Without a handler that put it there, the report would not reach the maker at all.
    if (!body.contains(reportText))
        body += u'\n' + reportText;
    if (!handedToMailClient(options.emailAddress(), options.emailSubject(), body))
        offerToSaveReport(mailText(options.emailAddress(), options.emailSubject(), body));
}

} // namespace corvella::platform
