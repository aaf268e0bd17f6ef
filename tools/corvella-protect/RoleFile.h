#pragma once

#include <string>
#include <vector>

namespace corvella {

struct RoleValue
{
    std::string role;
    std::string value;
};

// Reads a file of lines "role<TAB>plain value", as the build writes them. Throws std::runtime_error when the file
// cannot be read or a line has no tab.
std::vector<RoleValue> readRoleFile(const std::string& path);

} // namespace corvella
