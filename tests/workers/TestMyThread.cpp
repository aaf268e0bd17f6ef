#include "workers/MyThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

using namespace corvella;

namespace {

class Worker : public TMyThread
{
public:
    explicit Worker(std::function<void()> body) : m_body(std::move(body)) {}

protected:
    void execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

} // namespace

class TestMyThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnlyAfterStartAndFreesItself();
    void escapingErrorEndsOnlyThatWorker();
    void refusedThreadIsReportedToTheStarter();
    void waitForWorkersIsBounded();
};

void TestMyThread::runsOnlyAfterStartAndFreesItself()
{
    std::atomic<bool> ran = false;
    QThread* bodyThread = nullptr;
    QPointer<Worker> worker = new Worker([&] {
        bodyThread = QThread::currentThread();
        ran = true;
    });
    // A start that the worker had queued for itself would have been sent by now.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!worker->isRunning());
    QVERIFY(!worker->isFinished());
    QVERIFY(!ran);

    worker->setFreeOnTerminate(true);
    QThread* const workerThread = worker;
    worker->Start();
    QTRY_VERIFY(worker.isNull());
    QVERIFY(ran);
    QCOMPARE(bodyThread, workerThread);
}

void TestMyThread::escapingErrorEndsOnlyThatWorker()
{
    // The last worker runs on while the other two fail and must finish its body all the same.
    QSemaphore failed;
    std::atomic<int> bodiesGoneOn = 0;
    std::atomic<bool> survivorFinished = false;
    const std::function<void()> fail[] = {[] { throw std::runtime_error("broken"); }, [] { throw 42; }};
    QList<QPointer<Worker>> workers;
    for (const auto& failure : fail) {
        workers.append(new Worker([&] {
            failure();
            ++bodiesGoneOn;
        }));
        connect(
            workers.back(), &QThread::finished, this, [&] { failed.release(); }, Qt::DirectConnection);
    }
    workers.append(new Worker([&] {
        failed.acquire(2);
        survivorFinished = true;
    }));
    for (Worker* worker : workers) {
        worker->setFreeOnTerminate(true);
        worker->Start();
    }
    QTRY_VERIFY(std::all_of(workers.begin(), workers.end(), [](const auto& worker) { return worker.isNull(); }));
    QCOMPARE(bodiesGoneOn.load(), 0);
    QVERIFY(survivorFinished);
}

void TestMyThread::refusedThreadIsReportedToTheStarter()
{
    bool ran = false;
    Worker worker([&] { ran = true; });
    // The system refuses a stack smaller than its minimum.
    worker.setStackSize(1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, worker.Start());
    QVERIFY(!worker.isRunning());
    QVERIFY(!ran);
}

// The program's last wait: a worker still busy holds it only up to the limit; once the worker returns, the wait
// frees it.
void TestMyThread::waitForWorkersIsBounded()
{
    QSemaphore mayReturn;
    QPointer<Worker> worker = new Worker([&] { mayReturn.acquire(); });
    worker->setFreeOnTerminate(true);
    worker->Start();
    QCOMPARE(TMyThread::busyWorkers(), 1);

    QVERIFY(!TMyThread::waitForWorkers(std::chrono::milliseconds(50)));
    QVERIFY(!worker.isNull());

    mayReturn.release();
    QVERIFY(TMyThread::waitForWorkers(std::chrono::seconds(60)));
    QVERIFY(worker.isNull());
    QCOMPARE(TMyThread::busyWorkers(), 0);
}

QTEST_GUILESS_MAIN(TestMyThread)
#include "TestMyThread.moc"
