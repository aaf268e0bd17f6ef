#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

class Debugger : public Replaceable<Debugger>
{
public:
    virtual ~Debugger() = default;
    // True while a debugger is attached to the process.
    virtual bool isPresent() const;
};

} // namespace corvella::platform
