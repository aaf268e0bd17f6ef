#pragma once

#include <QThread>

namespace corvella {

// Base of the background workers. A worker is created suspended, marked to free itself, started and forgotten:
// nobody waits for it, stops it or reads a result from it.
class TMyThread : public QThread
{
    Q_OBJECT

public:
    // The thread runs only after Start, so a descendant can fill in its fields first.
    TMyThread();

    // Set before Start: the worker then deletes itself once its body has returned. The deletion is posted to the
    // thread that created the worker, whose event loop must run.
    void setFreeOnTerminate(bool on);

    // Lets the worker run. Throws std::runtime_error when the system cannot make the thread; the worker then has not
    // run and belongs to the caller as before.
    void Start();

    // Workers started whose body has not yet returned. Nothing in the program waits for workers; a test that must
    // not end under a running one does.
    static int busyWorkers();

protected:
    // The worker's job, on its own thread. An exception that escapes it ends this worker only.
    virtual void execute() = 0;

private:
    void run() final;

    bool m_freeOnTerminate = false;
};

} // namespace corvella
