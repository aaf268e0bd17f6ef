#include "Main.h"
#include "AppVersion.h"
#include "Application.h"
#include "ApplicationTitle.h"
#include "Process.h"

int main(int argc, char* argv[])
{
    corvella::platform::reportFileSizeLimitAsWriteError();
    corvella::platform::Application application(argc, argv);
    corvella::platform::setApplicationTitle(QStringLiteral("Corvella"));
    // Crash reports carry the version; the platform layer reads it from the application object.
    std::string version;
    corvella::GetAppVersion(version);
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    corvella::TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
