#include "UrlOpener.h"

#include <QProcess>
#include <QStringList>

namespace corvella::platform {

namespace {

// The user's choice of browser, as other desktop programs read it.
QString browserProgram()
{
    const QString chosen = qEnvironmentVariable("BROWSER");
    return chosen.isEmpty() ? QStringLiteral("x-www-browser") : chosen;
}

// Success only when the program ran to its end and said so: openers report a missing handler through their status.
bool runToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool UrlOpener::openWithSystem(Way way, const std::string& url)
{
    const QString address = QString::fromUtf8(url);
    switch (way) {
    case Shell:
        return runToEnd(QStringLiteral("xdg-open"), {address});
    case BrowserProgram:
        return runToEnd(browserProgram(), {address});
    case ProtocolHandler:
        return runToEnd(QStringLiteral("gio"), {QStringLiteral("open"), address});
    }
    return false;
}

} // namespace corvella::platform
