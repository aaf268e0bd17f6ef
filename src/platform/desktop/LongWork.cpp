/*
 * A shared count of unended LongWork objects and a stack of nested event loops let
 * waitUntilNoneRuns block until that count falls to zero.
 */
#include "platform/desktop/LongWork.h"

#include <QEventLoop>
#include <QList>

namespace corvella::platform {

namespace {

int g_running = 0;
// The waits under way, innermost last.
QList<QEventLoop*> g_waits;

} // namespace

LongWork::LongWork() : m_busy(std::in_place)
{
    ++g_running;
}

LongWork::~LongWork()
{
    end();
}

void LongWork::end()
{
    if (!m_busy)
        return;
    m_busy.reset();
    // Only the last work to end quits the waiting loops, every one of them.
    if (--g_running > 0)
        return;
    for (QEventLoop* wait : g_waits)
        wait->quit();
}

bool LongWork::waitUntilNoneRuns()
{
    if (g_running == 0)
        return true;
    QEventLoop wait;
    g_waits.append(&wait);
    wait.exec();
    g_waits.removeOne(&wait);
    return g_running == 0;
}

} // namespace corvella::platform
