#include "splitter/ListFileName.h"

#include "platform/system/FileSystem.h"

namespace corvella {

std::string FormatListNumber(std::int32_t number)
{
    std::string digits = std::to_string(number);
    if (digits.size() < 7)
        digits.insert(0, 7 - digits.size(), '0');
    return digits;
}

std::string listFolderPath(const std::string& destination, const std::string& prefix)
{
    return platform::directoryPart(listFilePath(destination, prefix, 1));
}

std::string listFilePath(const std::string& destination, const std::string& prefix, std::int32_t number)
{
    return destination + platform::kPathSeparator + prefix + FormatListNumber(number) + ".txt";
}

} // namespace corvella
