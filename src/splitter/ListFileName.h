#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// The decimal digits of `number`, with zeros in front up to seven characters; longer numbers keep every digit.
std::string FormatListNumber(std::int32_t number);

// The destination text, the separator, the prefix, the formatted number and ".txt", joined exactly as given: a
// destination ending in a separator gives a doubled one, which the file system reads as one.
std::string listFilePath(const std::string& destination, const std::string& prefix, std::int32_t number);

// The folder the list files go into: the destination, or a folder below it when the prefix names one.
std::string listFolderPath(const std::string& destination, const std::string& prefix);

} // namespace corvella
