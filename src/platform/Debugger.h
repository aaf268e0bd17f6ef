#pragma once

#include <optional>

namespace corvella::platform {

class Debugger
{
public:
    // True while a debugger is attached to the process.
    static bool isPresent();

    // Test seam: a fixed answer, or nothing for the system's. Set it before starting workers that ask.
    static void setPresentForTesting(std::optional<bool> present);

private:
    static bool isPresentBySystem();
};

} // namespace corvella::platform
