#include "platform/system/Ole.h"

#include <ole2.h>

namespace corvella::platform {

// A thread that already has OLE or COM answers with a code of its own; either way it is usable, so the result is
// not looked at.
void initializeOle()
{
    OleInitialize(nullptr);
}

} // namespace corvella::platform
