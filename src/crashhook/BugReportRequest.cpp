/*
 * Fills in the crash reporter's e-mail before a report is sent. For the sending-e-mail action
 * only, it asks the user for an address and puts the application title and four-part version in
 * the subject. It then appends the address and the report text to the message the reporter already
 * built.
 */
#include "crashhook/BugReportRequest.h"

#include "env/AppVersion.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/InputBox.h"

#include <string>

namespace corvella {

void BugReportRequest(TEurekaExceptionRecord& record, std::uint8_t action, [[maybe_unused]] bool& execute)
{
    if (action != platform::sendingEmailAction)
        return;
    // The lines are parted by CR alone: the maker's texts are kept as they were written.
    const QString address = platform::InputBox::instance().get(
        QStringLiteral("Request"),
        QStringLiteral("It is better to leave your e-mail, then we can contact you when we solve the problem.\r"
                       "To leave your e-mail: enter your e-mail and double check it, and then click [OK]\r"
                       "To do NOT leave your e-mail: click [Cancel]"),
        QStringLiteral("@"));
    std::string version;
    GetAppVersion(version);
    TEurekaModuleOptions& options = *record.options;
    options.setEmailSubject(
        QStringLiteral("BUG report: %1 Ver:%2").arg(platform::applicationTitle(), QString::fromStdString(version)));
    // The reporter's own message stays first, and the address line and the report follow it, each
    // after a CR.
    options.setEmailMessage(options.emailMessage() + u'\r' + QStringLiteral("Cusomter E-mail: %1").arg(address) +
                            u'\r' + record.reportText);
}

} // namespace corvella
