#pragma once

#include "platform/system/Replaceable.h"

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
    // Makes `folder`, a special folder as path() gave it, with its missing parents, but only when it is the current
    // user's own data folder rather than one of the system's: a fresh account may not have one yet, and it is the
    // user's programs that make it, readable by the user alone. Folders that exist are left as they are; a failure
    // is silent.
    virtual void createWhenUsersOwn(const std::string& folder) const;
};

} // namespace corvella::platform
