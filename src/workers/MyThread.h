#pragma once

#include <QThread>

#include <chrono>

namespace corvella {

// Base of the background workers. A worker is created suspended, marked to free itself, started and forgotten by
// whoever started it; the program keeps track of every started worker until it is freed, and waits for them, a
// bounded time, before it ends.
class TMyThread : public QThread
{
    Q_OBJECT

public:
    // The thread runs only after Start, so a descendant can fill in its fields first.
    TMyThread();
    ~TMyThread() override;

    // Set before Start: the worker then deletes itself once its body has returned. The deletion is posted to the
    // thread that created the worker, whose event loop must run.
    void setFreeOnTerminate(bool on);

    // Lets the worker run. Throws std::runtime_error when the system cannot make the thread; the worker then has not
    // run and belongs to the caller as before.
    void Start();

    // Workers started and not yet freed.
    static int busyWorkers();

    // Waits until every started worker's body has returned, at most `limit`, then frees those that free themselves.
    // True when none is left running. Called on the thread that creates the workers, before the application ends.
    static bool waitForWorkers(std::chrono::milliseconds limit);

protected:
    // The worker's job, on its own thread. An exception that escapes it ends this worker only.
    virtual void execute() = 0;

private:
    void run() final;

    bool m_freeOnTerminate = false;
};

} // namespace corvella
