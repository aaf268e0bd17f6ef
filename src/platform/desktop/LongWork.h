#pragma once

#include "platform/desktop/BusyCursor.h"

#include <optional>

namespace corvella::platform {

// Work the user waits for, counting or splitting say, while the program takes no input but that of the work's own
// progress dialog. While one lives the application shows the hourglass, and the windows that come unasked and wait
// for an answer, as the update check's do, wait for its end before they show: shown meanwhile, they could not be
// answered, and their modality would keep the user from the progress dialog's Cancel. Main thread only.
class LongWork final
{
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // The work is over: the hourglass goes and the windows waiting for its end go on, unless other long work still
    // runs. Ending it again does nothing.
    void end();

    // Handles events until no long work runs; at once when none runs. False when the wait ended with long work still
    // running, because the application was told to exit (QCoreApplication::exit ends every event loop): nothing is to
    // be asked then.
    static bool waitUntilNoneRuns();

private:
    std::optional<BusyCursor> m_busy;
};

} // namespace corvella::platform
