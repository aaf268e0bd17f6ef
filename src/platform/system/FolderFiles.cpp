#include "platform/system/FolderFiles.h"

#include <algorithm>

namespace corvella::platform {

std::optional<std::string> readFromStart(const FolderFile& file, std::size_t limit, std::string& reason)
{
    std::string bytes;
    char block[4096];
    while (bytes.size() < limit) {
        const std::optional<std::size_t> count =
            file.readAt(bytes.size(), block, std::min(sizeof block, limit - bytes.size()), reason);
        if (!count)
            return std::nullopt;
        if (*count == 0)
            break;
        bytes.append(block, *count);
    }
    return bytes;
}

} // namespace corvella::platform
