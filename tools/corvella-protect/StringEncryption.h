#pragma once

#include <string>

namespace corvella {

// The protected text of `plain`: standard Base64 with padding, which DecryptString reads back. Only the developer
// tool makes protected texts; the program reads them.
std::string protectString(const std::string& plain);

} // namespace corvella
