#pragma once

#include "platform/core/UserRegistry.h"
#include "workers/MyThread.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

// Once per user, title and version, the welcome page opens in the browser; a mark in the user's registry records it.
namespace corvella {

// How long after start-up the first-run worker starts: the program is usable by then.
inline constexpr std::chrono::milliseconds kFirstRunDelay{2000};

// Once `delay` has passed on the calling thread's event loop, makes the first-run worker, which frees itself, and
// starts it; returns at once. A worker the system refuses to start goes to `reportError`, which the program hands over
// as its exception handling: this library shows nothing. Nothing starts when the program ends before the delay is
// over.
void StartFirstRunLink(const std::function<void(std::exception_ptr)>& reportError,
                       std::chrono::milliseconds delay = kFirstRunDelay);

class TCountRunTimesToServerLink : public TMyThread
{
public:
    // Takes everything the worker needs, on the thread that makes it: title, build, a new GUID, the date, the
    // welcome address and the registry.
    TCountRunTimesToServerLink();

protected:
    void execute() override;

private:
    struct Facts
    {
        std::string title;
        std::string version;
        std::string guid;
        std::string date;
        std::string welcomeTemplate;
        platform::UserRegistry::Location registry;
    };
    // Empty when a fact could not be had: the worker then does nothing, as an error inside it would end it.
    std::optional<Facts> m_facts;
};

} // namespace corvella
