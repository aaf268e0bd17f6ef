#pragma once

#include "workers/MyThread.h"

#include <chrono>

// Once per user, title and version, the welcome page opens in the browser; a mark in the user's registry records it.
namespace corvella {

// Starts the first-run worker, which frees itself, and returns at once. Throws when the worker cannot be started.
void StartFirstRunLink();

class TCountRunTimesToServerLink : public TMyThread
{
public:
    // The worker waits `delay` before it looks: the program is usable by then.
    explicit TCountRunTimesToServerLink(std::chrono::milliseconds delay = std::chrono::milliseconds(2000));

protected:
    void execute() override;

private:
    std::chrono::milliseconds m_delay;
};

} // namespace corvella
