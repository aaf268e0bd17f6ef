#include "app/Program.h"

#include "app/ProgramStartUp.h"
#include "app/StartUp.h"
#include "config/BuildConfig.h"
#include "env/AppVersion.h"
#include "forms/Main.h"
#include "language/ProgramLanguage.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/core/Display.h"
#include "platform/core/TerminationSignal.h"
#include "platform/desktop/Application.h"
#include "platform/system/Process.h"

#include <QIcon>

#include <cstdio>

// The icons live in the resources of a static library, which the linker leaves out unless they are named.
static void initProgramResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace corvella {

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
    // Before the first window: every window and message, the update check's too, speaks the system's language.
    ShowProgramInLanguage(LanguageForLocale(QLocale::system()));
    waitForWorkersAtQuit();
    platform::setApplicationTitle(QString::fromLatin1(build_config::ProgramTitle));
    // The desktop finds the menu entry, and so the icon, of the program's windows by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvella.Corvella"));
    initProgramResources();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/corvella-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Crash reports carry the version; the platform layer reads it from the application object.
    std::string version;
    GetAppVersion(version);
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    // Freed after the main window and before the application object.
    std::unique_ptr<ProgramUpdateCheck> updateCheck;
    TfrmMain frmMain([&updateCheck] { programStartUp(updateCheck); },
                     [&updateCheck] { return updateCheck && updateCheck->isUpgrading(); });
    frmMain.show();
    return application.exec();
}

} // namespace corvella
