#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace corvella::platform {

// The settings that govern one e-mailed report.
class TEurekaModuleOptions
{
public:
    QString emailAddress() const { return m_emailAddress; }
    void setEmailAddress(const QString& address) { m_emailAddress = address; }
    QString emailSubject() const { return m_emailSubject; }
    void setEmailSubject(const QString& subject) { m_emailSubject = subject; }
    QString emailMessage() const { return m_emailMessage; }
    void setEmailMessage(const QString& message) { m_emailMessage = message; }

    // The reporter's configured settings, where every report starts.
    static TEurekaModuleOptions stored();

private:
    QString m_emailAddress;
    QString m_emailSubject;
    QString m_emailMessage;
};

// What the reporter hands to its exception-action handler.
struct TEurekaExceptionRecord
{
    QString reportText;
    TEurekaModuleOptions* options = nullptr;
};

// The action the reporter is about to take when it calls the handler before sending a report by e-mail.
inline constexpr std::uint8_t sendingEmailAction = 4;

// The one exception-action handler of the process. Setting `execute` to false cancels the action.
using ExceptionActionHandler = std::function<void(TEurekaExceptionRecord& record, std::uint8_t action, bool& execute)>;
void setExceptionActionHandler(ExceptionActionHandler handler);

// Hands the report to the user's mail client, after the exception-action handler has had its say on subject and
// message. An error from the handler does not stop the report. The message goes out with the report text in it.
// When no mail client takes it, the user is offered to save it to a file instead.
void sendCrashReport(const QString& reportText);

} // namespace corvella::platform
