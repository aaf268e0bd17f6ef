/*
 * Gives initializeOle() an empty body: there is no OLE to set up.
 */
#include "platform/system/Ole.h"

namespace corvella::platform {

void initializeOle() {}

} // namespace corvella::platform
