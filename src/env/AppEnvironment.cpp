#include "AppEnvironment.h"

#include "BugReportRequest.h"
#include "CrashReporter.h"
#include "FirstRunReport.h"
#include "Folders.h"
#include "Ole.h"
#include "WindowsVersion.h"

#include <string>

namespace corvella {

void InitAppEnvironment()
{
    StartFirstRunLink();
    platform::setExceptionActionHandler(BugReportRequest);
    platform::initializeOle();
    createSharedDataFolder();
}

void createSharedDataFolder()
{
    if (IsWindowsVersion5())
        return;
    std::string shared;
    GetAllUsersAppDataPath(shared);
    // Only the one folder: its parent is the system's, and a title the file system refuses leaves the program without
    // a shared folder rather than stopping it.
    if (!FolderExists(shared))
        createOneFolder(shared);
}

bool IsWindowsVersion5()
{
    return platform::windowsMajorVersion() == 5;
}

} // namespace corvella
