/*
 * Reads a file from its start in blocks of at most 4096 bytes through FolderFile::readAt, stopping
 * at the limit, at the end of the file or at the first failure.
 */
#include "platform/system/FolderFiles.h"

#include <algorithm>

namespace corvella::platform {

Result<std::string> readFromStart(const FolderFile& file, std::size_t limit)
{
    std::string bytes;
    char block[4096];
    while (bytes.size() < limit) {
        const Result<std::size_t> count =
            file.readAt(bytes.size(), block, std::min(sizeof block, limit - bytes.size()));
        if (!count)
            return Result<std::string>::failure(count.reason());
        if (*count == 0)
            break;
        bytes.append(block, *count);
    }
    return bytes;
}

} // namespace corvella::platform
