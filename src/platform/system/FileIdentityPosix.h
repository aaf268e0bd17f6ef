/*
 * Builds a file's identity from the device and inode numbers that stat reports.
 */
#pragma once

#include "platform/system/FileSystem.h"

#include <sys/stat.h>

namespace corvella::platform {

inline FileIdentity identityFrom(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

} // namespace corvella::platform
