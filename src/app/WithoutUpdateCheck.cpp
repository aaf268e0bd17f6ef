#include "app/ProgramStartUp.h"

#include "app/StartUp.h"

namespace corvella {

void programStartUp()
{
    InitAppEnvironment();
}

bool programIsUpgrading()
{
    return false;
}

} // namespace corvella
