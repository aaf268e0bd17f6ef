#include "splitter/Destination.h"

#include "platform/FileSystem.h"

namespace corvella {

bool isAvailableDestination(const std::string& destination)
{
    return platform::isExistingDirectory(destination);
}

} // namespace corvella
