#include "platform/system/ProgramFile.h"

#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

std::string ProgramFile::path() const
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // A path that fills the buffer was cut short.
        if (length < path.size()) {
            path.resize(length);
            return utf8Text(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace corvella::platform
