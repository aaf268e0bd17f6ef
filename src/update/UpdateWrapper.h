#pragma once

namespace corvella {

// True once an update has been downloaded and the program is about to close for it; the close prompt then stays
// silent.
bool IsUpgrading();

} // namespace corvella
