#include "platform/system/FileKind.h"

#include "platform/system/SourceFile.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

// Looking at the attributes opens nothing, so a named pipe is not taken as its next client.
FileKind FileKinds::kindOf(const std::string& path) const
{
    if (path == kStandardInputPath)
        return ::GetFileType(::GetStdHandle(STD_INPUT_HANDLE)) == FILE_TYPE_DISK ? FileKind::Regular
                                                                                 : FileKind::Special;
    const DWORD attributes = ::GetFileAttributesW(wideText(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileKind::Unknown;
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE) ? FileKind::Special : FileKind::Regular;
}

} // namespace corvella::platform
