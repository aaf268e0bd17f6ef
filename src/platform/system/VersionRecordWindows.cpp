/*
 * Reads a file's fixed version record on Windows: it sizes the version resource, copies it into a
 * buffer, then finds and decodes the root block, giving no value when any step fails.
 */
#include "platform/system/VersionRecord.h"

#include <vector>
#include <windows.h>

namespace corvella::platform {

std::optional<FixedFileInfo> readVersionRecord(const std::string& fileName)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<unsigned char> buffer(size);
    if (!GetFileVersionInfoA(fileName.c_str(), 0, size, buffer.data()))
        return std::nullopt;
    // VerQueryValueA points this into buffer, so it stays valid only while buffer lives.
    void* block = nullptr;
    UINT length = 0;
    // A root block shorter than the record cannot be copied out whole.
    if (!VerQueryValueA(buffer.data(), "\\", &block, &length) || !block || length < kFixedFileInfoSize)
        return std::nullopt;
    return decodeFixedFileInfo(static_cast<const unsigned char*>(block));
}

} // namespace corvella::platform
