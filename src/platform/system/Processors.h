#pragma once

#include "platform/system/Replaceable.h"

namespace corvella::platform {

// The processors work could use at this moment. Tests stand in for it to take either path of work that decides by it.
class Processors : public Replaceable<Processors>
{
public:
    virtual ~Processors() = default;
    // The processors this process may run on, less those that other processes keep busy now; at least 1. A second
    // thread pays only when this is 2 or more: on a busy or one-core machine it waits for the same core as the first.
    virtual unsigned freeForWork() const;
};

} // namespace corvella::platform
