#pragma once

namespace corvella::platform {

// Sets up OLE for the calling thread for the rest of the process. Windows' shell services want it on the main
// thread; other systems have nothing to set up.
void initializeOle();

} // namespace corvella::platform
