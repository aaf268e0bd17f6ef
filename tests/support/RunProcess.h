#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ProcessRun
{
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end with `input` on its standard input, in `folder` when one is given; exit code -1 when it
// did not start or finish.
inline ProcessRun runProcess(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                             const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program.toUtf8() + ": " + process.errorString().toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
