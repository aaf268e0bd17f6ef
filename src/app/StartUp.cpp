/*
 * Wires the program's start-up: the environment is prepared in a fixed order, and waiting for
 * workers is hooked to the application's end.
 */
#include "app/StartUp.h"

#include "crashhook/BugReportRequest.h"
#include "env/AppEnvironment.h"
#include "platform/desktop/CrashReporter.h"
#include "platform/desktop/ExceptionHandling.h"
#include "platform/system/Ole.h"

#include <QCoreApplication>

namespace corvella {

void InitAppEnvironment(std::chrono::milliseconds firstRunDelay)
{
    StartFirstRunLink(platform::reportException, firstRunDelay);
    platform::setExceptionActionHandler(BugReportRequest);
    platform::initializeOle();
    createSharedDataFolder();
}

void waitForWorkersAtQuit()
{
    // The application object must already exist. At aboutToQuit the lambda blocks until the
    // workers finish, for at most kWorkerExitWait.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { TMyThread::waitForWorkers(kWorkerExitWait); });
}

} // namespace corvella
