#pragma once

#include "corvella-protect/RoleFile.h"

#include <string>
#include <vector>

namespace corvella {

// The C++ source that defines the stored protected texts declared in ProtectedStrings.h: each role "Name" becomes a
// text, the roles "Name[0]", "Name[1]", ... in a row become an array. Only protected texts reach the source. Throws
// std::runtime_error for a role that is no name or breaks the run of indices.
std::string protectedSource(const std::vector<RoleValue>& plainValues);

} // namespace corvella
