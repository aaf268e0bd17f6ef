#pragma once

#include "platform/system/Replaceable.h"

#include <string>

namespace corvella::platform {

// Hands an address to the system in one of three ways. Blocks until the program it starts has answered, so callers
// run it on a worker thread; any thread may call it.
class UrlOpener : public Replaceable<UrlOpener>
{
public:
    enum Way {
        Shell = 1,
        BrowserProgram = 2,
        ProtocolHandler = 3,
    };

    virtual ~UrlOpener() = default;
    // True when the program for that way started and reported success.
    virtual bool open(Way way, const std::string& url);
};

} // namespace corvella::platform
