#include "platform/core/Display.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace corvella::platform {

namespace {

// Qt platforms that draw into memory, a frame buffer or a remote viewer rather than onto a window system's display.
bool needsNoDisplay(const QByteArray& platform)
{
    static const QByteArrayList displayless{"offscreen", "minimal",      "minimalegl", "vnc",  "linuxfb",
                                            "eglfs",     "vkkhrdisplay", "directfb",   "bsdfb"};
    // A platform may carry options after a colon, "offscreen:fontengine=freetype".
    return displayless.contains(platform.split(':').constFirst());
}

// The platforms Qt will try, in order: the one named on the command line, else the list in QT_QPA_PLATFORM.
QByteArrayList requestedPlatforms(int argc, char** argv)
{
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::strcmp(argv[index], "-platform") == 0 || std::strcmp(argv[index], "--platform") == 0)
            chosen = argv[++index];
    }
    return chosen.isEmpty() ? QByteArrayList() : chosen.split(';');
}

} // namespace

bool displayAvailable(int argc, char** argv)
{
    const QByteArrayList platforms = requestedPlatforms(argc, argv);
    // Qt falls back along the list, so one platform that needs no display is enough.
    if (std::any_of(platforms.begin(), platforms.end(), needsNoDisplay))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace corvella::platform
