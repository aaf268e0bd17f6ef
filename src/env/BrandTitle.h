#pragma once

#include <cstdint>

namespace corvella {

// Which of the stored brand titles the program carries; fixed when it is built.
extern const std::uint8_t BrandIndex;

// Makes the selected brand title the application title. A title that cannot be decrypted leaves it empty.
void ApplyBrandTitle();

} // namespace corvella
