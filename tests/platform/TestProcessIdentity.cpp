#include "platform/system/ProcessIdentity.h"

#include <QTest>

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace corvella::platform;

class TestProcessIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void processEndingWhileLookedAt();
};

// The upgrader looks at the program's process while the program ends: a process that is reaped in the middle of a look
// has ended, and the look never fails. Many rounds, so that some reap falls inside a look.
void TestProcessIdentity::processEndingWhileLookedAt()
{
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::pause();
            ::_exit(0);
        }
        QVERIFY(child > 0);
        const ProcessIdentity identity = processWithId(std::uint64_t(child));
        QVERIFY(isRunning(identity));
        std::atomic<bool> reaped = false;
        std::thread looker([&] {
            while (!reaped)
                std::ignore = isRunning(identity);
        });
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        reaped = true;
        looker.join();
        QVERIFY(!isRunning(identity));
    }
}

QTEST_GUILESS_MAIN(TestProcessIdentity)
#include "TestProcessIdentity.moc"
