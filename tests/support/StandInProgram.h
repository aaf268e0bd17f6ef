#pragma once

#include "platform/system/ProcessIdentity.h"

#include <QProcess>

// A process that stands in for the program while a test runs an update: the upgrader waits for it to end, and the
// test ends it where the program would close.
class StandInProgram
{
public:
    StandInProgram()
    {
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        m_process.waitForStarted();
    }
    ~StandInProgram() { end(); }

    corvella::platform::ProcessIdentity identity() const
    {
        return corvella::platform::processWithId(std::uint64_t(m_process.processId()));
    }
    void end()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};
