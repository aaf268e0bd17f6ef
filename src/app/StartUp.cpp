#include "app/StartUp.h"

#include "crashhook/BugReportRequest.h"
#include "env/AppEnvironment.h"
#include "platform/CrashReporter.h"
#include "platform/Ole.h"
#include "workers/FirstRunReport.h"

namespace corvella {

void InitAppEnvironment()
{
    StartFirstRunLink();
    platform::setExceptionActionHandler(BugReportRequest);
    platform::initializeOle();
    createSharedDataFolder();
}

} // namespace corvella
