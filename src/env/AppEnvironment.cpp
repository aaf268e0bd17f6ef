#include "env/AppEnvironment.h"

#include "env/Folders.h"
#include "platform/WindowsVersion.h"

#include <string>

namespace corvella {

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
    return platform::WindowsVersion::instance().majorVersion() == 5;
}

} // namespace corvella
