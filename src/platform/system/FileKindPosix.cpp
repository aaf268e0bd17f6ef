/*
 * Sorts a path into regular file, other kind, or unknown when stat on it fails, following links.
 */
#include "platform/system/FileKind.h"

#include <sys/stat.h>

namespace corvella::platform {

FileKind FileKinds::kindOf(const std::string& path) const
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return FileKind::Unknown;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Special;
}

} // namespace corvella::platform
