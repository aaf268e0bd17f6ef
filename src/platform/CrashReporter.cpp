#include "platform/CrashReporter.h"

#include "config/BuildConfig.h"

#include "platform/MailClient.h"
#include "platform/MessageBox.h"

#include <QObject>

namespace corvella::platform {

namespace {
ExceptionActionHandler exceptionActionHandler;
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
    if (!MailClient::instance().compose(options.emailAddress(), options.emailSubject(), body))
        MessageBox::instance().show(QObject::tr("No mail client could be started to send the report."), MessageBox::Ok,
                                    MessageBox::Ok, MessageBox::Critical);
}

} // namespace corvella::platform
