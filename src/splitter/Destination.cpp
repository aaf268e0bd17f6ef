/*
 * Checks that the destination text names a directory that exists now.
 */
#include "splitter/Destination.h"

#include "platform/system/FileSystem.h"

namespace corvella {

bool isAvailableDestination(const std::string& destination)
{
    return platform::isExistingDirectory(destination);
}

} // namespace corvella
