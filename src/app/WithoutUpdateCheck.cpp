/*
 * Start-up without an update check: updateCheck stays empty.
 */
#include "app/ProgramStartUp.h"

#include "app/StartUp.h"

namespace corvella {

void programStartUp(std::unique_ptr<ProgramUpdateCheck>&)
{
    InitAppEnvironment();
}

} // namespace corvella
