#pragma once

#include "platform/system/Replaceable.h"

#include <string>

namespace corvella::platform {

// The program's own executable.
class ProgramFile : public Replaceable<ProgramFile>
{
public:
    virtual ~ProgramFile() = default;
    // Its full path; empty when the system cannot tell.
    virtual std::string path() const;
};

std::string programFilePath();

// The folder of the program's own executable, ending in the path separator; empty when the path is.
std::string programFolder();

} // namespace corvella::platform
