#pragma once

#include "platform/system/Replaceable.h"

#include <string>

namespace corvella::platform {

// What a path names, after links.
enum class FileKind {
    // Nothing that can be looked at: missing, or behind a folder that cannot be searched.
    Unknown,
    Regular,
    // A folder, pipe, device or socket.
    Special,
};

// Tells the kind of a file without opening it: opening a pipe waits until something writes to it. Tests that need
// a source without end pass off a pipe as a regular file.
class FileKinds : public Replaceable<FileKinds>
{
public:
    virtual ~FileKinds() = default;
    virtual FileKind kindOf(const std::string& path) const;
};

} // namespace corvella::platform
