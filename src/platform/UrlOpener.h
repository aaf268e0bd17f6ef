#pragma once

#include <QList>
#include <QPointer>
#include <QThread>

#include <string>

namespace corvella::platform {

// Hands an address to the system in one of three ways. Blocks until the program it starts has answered, so callers
// run it on a worker thread.
class UrlOpener
{
public:
    enum Way {
        Shell = 1,
        BrowserProgram = 2,
        ProtocolHandler = 3,
    };

    // True when the program for that way started and reported success.
    static bool open(Way way, const std::string& url);

    // Test seam: in test mode nothing is started; each request is recorded with the thread that made it and answered
    // with the next queued result, or with success when none is queued. Safe to use from several threads.
    struct Opened
    {
        Way way;
        std::string url;
        QPointer<QThread> thread;
    };
    static void setTestMode(bool on);
    static void setNextResult(bool opened);
    static QList<Opened> takeOpened();

private:
    static bool openWithSystem(Way way, const std::string& url);
};

} // namespace corvella::platform
