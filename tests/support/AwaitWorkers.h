#pragma once

#include "workers/MyThread.h"

#include <QCoreApplication>
#include <QTest>

// Waits until every worker has returned and freed itself: a test program must not end under a running worker.
inline void awaitWorkers()
{
    QTRY_COMPARE_WITH_TIMEOUT(corvella::TMyThread::busyWorkers(), 0, 15000);
    // A finished worker frees itself through the event loop, in two steps.
    for (int step = 0; step < 2; ++step) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
