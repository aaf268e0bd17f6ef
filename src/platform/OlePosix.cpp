/*
 * Gives initializeOle an empty body, so calling it on this build has no effect.
 */
#include "platform/Ole.h"

namespace corvella::platform {

void initializeOle() {}

} // namespace corvella::platform
