#pragma once

#include "platform/Replaceable.h"

#include <string>

namespace corvella::platform {

// The number the system gives the all-users application-data folder among its special folders.
constexpr int kCommonAppDataFolder = 35;

// The system's special folders.
class SystemFolder : public Replaceable<SystemFolder>
{
public:
    virtual ~SystemFolder() = default;
    // The special folder numbered `csidl` as the system gives it, normally without a trailing separator; empty when
    // the system has none.
    virtual std::string path(int csidl) const;
};

} // namespace corvella::platform
