#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

// Whether the computer has a network connection, as far as the system tells.
class NetworkState : public Replaceable<NetworkState>
{
public:
    virtual ~NetworkState() = default;
    // Online where the system cannot tell.
    virtual bool isOnline() const;
};

bool IsOnline();

} // namespace corvella::platform
