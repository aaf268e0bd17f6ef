#pragma once

#include "platform/system/Replaceable.h"

#include <QUuid>

namespace corvella::platform {

// The system's GUID generator; a null GUID means it failed.
class GuidGenerator : public Replaceable<GuidGenerator>
{
public:
    virtual ~GuidGenerator() = default;
    virtual QUuid generate();
};

// A new GUID from the generator. Raises std::runtime_error when the generator fails.
QUuid newGuid();

} // namespace corvella::platform
