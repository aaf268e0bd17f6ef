#include "env/AppEnvironment.h"

#include "env/Folders.h"
#include "platform/system/SystemFolder.h"
#include "platform/system/WindowsVersion.h"

#include <string>

namespace corvella {

void createSharedDataFolder()
{
    if (IsWindowsVersion5())
        return;
    std::string shared;
    GetAllUsersAppDataPath(shared);
    if (FolderExists(shared))
        return;
    // The all-users folder may be the user's own data folder, which a fresh account does not have yet; the system's
    // are never made.
    std::string allUsers;
    GetCommonAppDataPath(allUsers);
    platform::SystemFolder::instance().createWhenUsersOwn(allUsers);
    // Then only the one folder: a title the file system refuses leaves the program without a shared folder rather
    // than stopping it.
    createOneFolder(shared);
}

bool IsWindowsVersion5()
{
    return platform::WindowsVersion::instance().majorVersion() == 5;
}

} // namespace corvella
