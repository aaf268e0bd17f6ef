#include "workers/MyThread.h"

#include <atomic>
#include <stdexcept>

namespace corvella {

namespace {
std::atomic<int> busy{0};
}

TMyThread::TMyThread()
{
    connect(this, &QThread::finished, this, [this] {
        if (m_freeOnTerminate)
            deleteLater();
    });
}

void TMyThread::setFreeOnTerminate(bool on)
{
    m_freeOnTerminate = on;
}

void TMyThread::Start()
{
    ++busy;
    start();
    // A thread that ran is running or finished; one the system refused is neither.
    if (!isRunning() && !isFinished()) {
        --busy;
        throw std::runtime_error("The system could not create a thread.");
    }
}

int TMyThread::busyWorkers()
{
    return busy;
}

void TMyThread::run()
{
    // An exception leaving a thread's function would end the whole program; here it ends only this worker.
    try {
        execute();
    } catch (...) {
    }
    --busy;
}

} // namespace corvella
