#include "app/ProgramStartUp.h"

#include "app/StartUp.h"
#include "update/UpdateWrapper.h"
#include "update/windows/UpdateWindows.h"

namespace corvella {

// One update check, then the program's environment. The check lives as long as the process, and so do its windows.
void programStartUp()
{
    static UpdateWindows updateWindows;
    StartAutoUpgrader(updateWindows, false);
    InitAppEnvironment();
}

bool programIsUpgrading()
{
    return IsUpgrading();
}

} // namespace corvella
