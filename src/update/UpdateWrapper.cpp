#include "update/UpdateWrapper.h"

namespace corvella {

// This build starts no update check, so no update can be under way.
bool IsUpgrading()
{
    return false;
}

} // namespace corvella
