#include "platform/desktop/ExceptionHandling.h"

#include "platform/core/CrashReport.h"
#include "platform/desktop/CrashReporter.h"
#include "platform/desktop/MessageBox.h"

namespace corvella::platform {

void reportException(std::exception_ptr error) noexcept
{
    try {
        const QString report = writeCrashReport(error);
        // Most errors that get here are foreseen ones, a file not found say, so the user decides whether a report
        // goes out.
        if (MessageBox::instance().show(exceptionMessage(error), MessageBox::Ok | MessageBox::SendReport,
                                        MessageBox::Ok, MessageBox::Critical) == MessageBox::SendReport)
            sendCrashReport(report);
    } catch (...) {
        // Nothing is left to tell the user with; the program goes on all the same.
    }
}

} // namespace corvella::platform
