#pragma once

#include "platform/system/Replaceable.h"

#include <QUuid>

#include <string>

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

// A new GUID in upper-case hexadecimal groups 8-4-4-4-12, with braces (38 characters) or without (36).
std::string NewGuidString(bool withBraces);

} // namespace corvella::platform
