#include "Main.h"
#include "Application.h"
#include "ApplicationTitle.h"
#include "Process.h"

int main(int argc, char* argv[])
{
    corvella::platform::ReportFileSizeLimitAsWriteError();
    corvella::platform::Application application(argc, argv);
    corvella::platform::SetApplicationTitle(QStringLiteral("Corvella"));
    corvella::TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
