#pragma once

namespace corvella::platform {

// Whether the computer has a network connection, as far as the system tells; online where it cannot tell.
bool IsOnline();

} // namespace corvella::platform
