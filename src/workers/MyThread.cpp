#include "MyThread.h"

#include <stdexcept>

namespace corvella {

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
    start();
    // A thread that ran is running or finished; one the system refused is neither.
    if (!isRunning() && !isFinished())
        throw std::runtime_error("The system could not create a thread.");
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
