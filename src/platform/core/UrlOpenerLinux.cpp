#include "platform/core/UrlOpener.h"

#include "platform/core/OpenerProcess.h"

#include <QProcess>
#include <QStringList>

#include <chrono>

namespace corvella::platform {

namespace {

// The user's choice of browser, as other desktop programs read it.
QString browserProgram()
{
    const QString chosen = qEnvironmentVariable("BROWSER");
    return chosen.isEmpty() ? QStringLiteral("x-www-browser") : chosen;
}

// Openers report a missing handler through their status soon after they start; one still busy after this long has
// started a browser that it stays with.
constexpr auto kOpenerAnswerTime = std::chrono::seconds(10);

// A browser runs until the user closes it: started is success.
bool browserStarted(const QString& program, const QStringList& arguments)
{
    QProcess browser;
    browser.setProgram(program);
    browser.setArguments(arguments);
    browser.setStandardInputFile(QProcess::nullDevice());
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    return browser.startDetached();
}

} // namespace

bool UrlOpener::open(Way way, const std::string& url)
{
    const QString address = QString::fromUtf8(url);
    switch (way) {
    case Shell:
        return openerSaidYes(QStringLiteral("xdg-open"), {address}, kOpenerAnswerTime);
    case BrowserProgram:
        return browserStarted(browserProgram(), {address});
    case ProtocolHandler:
        return openerSaidYes(QStringLiteral("gio"), {QStringLiteral("open"), address}, kOpenerAnswerTime);
    }
    return false;
}

} // namespace corvella::platform
