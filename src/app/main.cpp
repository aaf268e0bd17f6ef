#include "forms/Main.h"
#include "app/StartUp.h"
#include "env/AppVersion.h"
#include "platform/Application.h"
#include "platform/ApplicationTitle.h"
#include "platform/Display.h"
#include "platform/Process.h"
#include "platform/TerminationSignal.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!corvella::platform::displayAvailable(argc, argv)) {
        std::fputs("corvella: no display found (DISPLAY and WAYLAND_DISPLAY are not set). corvella-split splits lists "
                   "without one.\n",
                   stderr);
        return 1;
    }
    corvella::platform::reportFileSizeLimitAsWriteError();
    corvella::platform::Application application(argc, argv);
    corvella::platform::exitOnTerminationRequest();
    corvella::waitForWorkersAtQuit();
    corvella::platform::setApplicationTitle(QStringLiteral("Corvella"));
    // Crash reports carry the version; the platform layer reads it from the application object.
    std::string version;
    corvella::GetAppVersion(version);
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    corvella::TfrmMain frmMain([] { corvella::InitAppEnvironment(); });
    frmMain.show();
    return application.exec();
}
