#include "Main.h"
#include "Application.h"
#include "ApplicationTitle.h"
#include "Process.h"

int main(int argc, char* argv[])
{
    corvella::platform::reportFileSizeLimitAsWriteError();
    corvella::platform::Application application(argc, argv);
    corvella::platform::setApplicationTitle(QStringLiteral("Corvella"));
    corvella::TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
