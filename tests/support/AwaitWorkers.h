#pragma once

#include "workers/MyThread.h"

#include <QTest>

// Waits until every worker has returned and freed itself: a test must not end, or give up the services it put in
// place, under a running worker.
inline void awaitWorkers()
{
    QVERIFY(corvella::TMyThread::waitForWorkers(std::chrono::seconds(15)));
    QCOMPARE(corvella::TMyThread::busyWorkers(), 0);
}
