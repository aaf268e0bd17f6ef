/*
 * Each way is one ShellExecuteA call: the address itself, Internet Explorer given the address, or
 * rundll32 running url.dll's FileProtocolHandler.
 */
#include "platform/core/UrlOpener.h"

#include <windows.h>

#include <shellapi.h>

namespace corvella::platform {

// The shell's results of 32 and below are its error codes.
bool UrlOpener::open(Way way, const std::string& url)
{
    HINSTANCE result = nullptr;
    switch (way) {
    case Shell:
        result = ShellExecuteA(nullptr, "open", url.c_str(), "", "", SW_SHOW);
        break;
    case BrowserProgram:
        result = ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", url.c_str(), "", SW_SHOW);
        break;
    case ProtocolHandler: {
        const std::string parameters = "url.dll,FileProtocolHandler " + url;
        // The entry point and the address travel in one parameter string, separated by a space.
        result = ShellExecuteA(nullptr, "open", "rundll32.exe", parameters.c_str(), nullptr, SW_SHOW);
        break;
    }
    }
    // The returned handle is read as a number, not used as a handle.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace corvella::platform
