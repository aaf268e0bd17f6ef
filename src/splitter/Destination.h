#pragma once

#include <string>

namespace corvella {

// What the window and corvella-split both say when the destination check fails.
inline constexpr char kUnavailableDestinationMessage[] = "Please choose a available destination directory!";

// The destination must name an existing folder; an empty text does not.
bool isAvailableDestination(const std::string& destination);

} // namespace corvella
