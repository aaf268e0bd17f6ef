#include "workers/MyThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <mutex>
#include <set>
#include <stdexcept>

namespace corvella {

namespace {

std::mutex liveWorkersMutex;
// Workers started and not yet freed; each leaves the set in its destructor.
std::set<TMyThread*> liveWorkers;

std::set<TMyThread*> copyOfLiveWorkers()
{
    const std::lock_guard lock(liveWorkersMutex);
    return liveWorkers;
}

} // namespace

TMyThread::TMyThread()
{
    connect(this, &QThread::finished, this, [this] {
        if (m_freeOnTerminate)
            deleteLater();
    });
}

TMyThread::~TMyThread()
{
    const std::lock_guard lock(liveWorkersMutex);
    liveWorkers.erase(this);
}

void TMyThread::setFreeOnTerminate(bool on)
{
    m_freeOnTerminate = on;
}

void TMyThread::Start()
{
    {
        const std::lock_guard lock(liveWorkersMutex);
        liveWorkers.insert(this);
    }
    start();
    // A thread that ran is running or finished; one the system refused is neither.
    if (!isRunning() && !isFinished()) {
        const std::lock_guard lock(liveWorkersMutex);
        liveWorkers.erase(this);
        throw std::runtime_error("The system could not create a thread.");
    }
}

int TMyThread::busyWorkers()
{
    const std::lock_guard lock(liveWorkersMutex);
    return static_cast<int>(liveWorkers.size());
}

bool TMyThread::waitForWorkers(std::chrono::milliseconds limit)
{
    // Workers are freed on this thread only, so every one in the copy lives until the deletions below.
    const QDeadlineTimer deadline(limit);
    bool allEnded = true;
    for (TMyThread* worker : copyOfLiveWorkers())
        allEnded = worker->wait(deadline) && allEnded;
    // A finished worker frees itself through the event loop, in two steps: its finished signal, then the deletion.
    for (int step = 0; step < 2; ++step) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return allEnded;
}

void TMyThread::run()
{
    // An exception leaving a thread's function would end the whole program; here it ends only this worker.
    try {
        execute();
    } catch (...) {
    }
}

} // namespace corvella
