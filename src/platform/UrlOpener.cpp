/*
 * Sends each address either to the system or, in test mode, into a record. One mutex guards the
 * mode, the queue of answers and the record, so several threads can use the seam at once.
 */
#include "platform/UrlOpener.h"

#include <QQueue>

#include <mutex>
#include <utility>

namespace corvella::platform {

namespace {
std::mutex testMutex;
bool testMode = false;
QQueue<bool> nextResults;
QList<UrlOpener::Opened> opened;
} // namespace

bool UrlOpener::open(Way way, const std::string& url)
{
    {
        const std::lock_guard lock(testMutex);
        // The lock is released before openWithSystem runs, so a system opener that blocks does not
        // hold up other threads.
        if (testMode) {
            opened.append({way, url, QThread::currentThread()});
            // Answers are used in the order they were queued. For example, after
            // setNextResult(false) the first request gets false, and later ones get true once the
            // queue is empty.
            return nextResults.isEmpty() || nextResults.dequeue();
        }
    }
    return openWithSystem(way, url);
}

// Turning the mode on or off drops any queued answers and any recorded requests.
void UrlOpener::setTestMode(bool on)
{
    const std::lock_guard lock(testMutex);
    testMode = on;
    nextResults.clear();
    opened.clear();
}

void UrlOpener::setNextResult(bool result)
{
    const std::lock_guard lock(testMutex);
    nextResults.enqueue(result);
}

QList<UrlOpener::Opened> UrlOpener::takeOpened()
{
    const std::lock_guard lock(testMutex);
    // Hands over the record and leaves it empty, so each request is returned only once.
    return std::exchange(opened, {});
}

} // namespace corvella::platform
