#include "platform/UrlOpener.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace corvella::platform {

namespace {

// The user's choice of browser, as other desktop programs read it.
QString browserProgram()
{
    const QString chosen = qEnvironmentVariable("BROWSER");
    return chosen.isEmpty() ? QStringLiteral("x-www-browser") : chosen;
}

// Openers report a missing handler through their status soon after they start. One still busy after a while has
// started a browser that it stays with, which counts as success: the caller must not wait for the browser, and the
// opener is left running so that the page stays open.
constexpr auto kOpenerAnswerTime = std::chrono::seconds(10);
constexpr auto kOpenerPollInterval = std::chrono::milliseconds(20);

bool openerSaidYes(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int descriptor : {0, 1, 2})
        posix_spawn_file_actions_addopen(&quiet, descriptor, "/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t opener = 0;
    const int failed = posix_spawnp(&opener, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0)
        return false;

    const auto deadline = std::chrono::steady_clock::now() + kOpenerAnswerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(opener, &status, WNOHANG);
        if (ended == opener)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR)
            return false;
        std::this_thread::sleep_for(kOpenerPollInterval);
    }
    return true;
}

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

bool UrlOpener::openWithSystem(Way way, const std::string& url)
{
    const QString address = QString::fromUtf8(url);
    switch (way) {
    case Shell:
        return openerSaidYes(QStringLiteral("xdg-open"), {address});
    case BrowserProgram:
        return browserStarted(browserProgram(), {address});
    case ProtocolHandler:
        return openerSaidYes(QStringLiteral("gio"), {QStringLiteral("open"), address});
    }
    return false;
}

} // namespace corvella::platform
