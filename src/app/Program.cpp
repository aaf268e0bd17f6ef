#include "app/Program.h"

#include "app/StartUp.h"
#include "env/AppVersion.h"
#include "forms/Main.h"
#include "platform/Application.h"
#include "platform/ApplicationTitle.h"
#include "platform/Display.h"
#include "platform/Process.h"
#include "platform/TerminationSignal.h"
#if CORVELLA_UPDATE_CHECK
#include "update/UpdateWrapper.h"
#include "update/windows/UpdateWindows.h"
#endif

#include <cstdio>

namespace corvella {

namespace {

#if CORVELLA_UPDATE_CHECK
// One update check, then the program's environment. The check lives as long as the process, and so do its windows.
void startUp()
{
    static UpdateWindows updateWindows;
    StartAutoUpgrader(updateWindows, false);
    InitAppEnvironment();
}

bool isUpgrading()
{
    return IsUpgrading();
}
#else
// Built without the update check, as for a system's package manager, which updates the program itself.
void startUp()
{
    InitAppEnvironment();
}

bool isUpgrading()
{
    return false;
}
#endif

} // namespace

int runProgram(int argc, char* argv[])
{
    if (!platform::displayAvailable(argc, argv)) {
        std::fputs("corvella: no display found (DISPLAY and WAYLAND_DISPLAY are not set). corvella-split splits lists "
                   "without one.\n",
                   stderr);
        return 1;
    }
    platform::reportFileSizeLimitAsWriteError();
    platform::Application application(argc, argv);
    platform::exitOnTerminationRequest();
    waitForWorkersAtQuit();
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    // Crash reports carry the version; the platform layer reads it from the application object.
    std::string version;
    GetAppVersion(version);
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    TfrmMain frmMain(startUp, isUpgrading);
    frmMain.show();
    return application.exec();
}

} // namespace corvella
