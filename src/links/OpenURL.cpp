#include "links/OpenURL.h"

#include "platform/core/Beep.h"
#include "platform/core/Debugger.h"
#include "platform/core/UrlOpener.h"

#include <QCoreApplication>

#include <exception>

namespace corvella {

bool OpenURL(const std::string& url, int method)
{
    using platform::UrlOpener;
    if (platform::Debugger::instance().isPresent()) {
        // The beep belongs to the main thread; this mostly runs on workers.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { platform::Beep::instance().play(); });
        return false;
    }
    // Handed an empty address, the browser program would still start and show its own start page.
    if (url.empty())
        return false;
    bool opened = false;
    for (const UrlOpener::Way way : {UrlOpener::Shell, UrlOpener::BrowserProgram, UrlOpener::ProtocolHandler}) {
        if (opened || (method != 0 && method != way))
            continue;
        try {
            opened = UrlOpener::instance().open(way, url);
        } catch (const std::exception&) {
            opened = false;
        }
    }
    return opened;
}

} // namespace corvella
