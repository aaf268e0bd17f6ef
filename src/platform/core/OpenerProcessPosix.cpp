#include "platform/core/OpenerProcess.h"

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvella::platform {

namespace {

// What follows runs in children forked from a process that may have other threads, so it makes only
// async-signal-safe calls on what the parent prepared.

// The watcher lets go of the caller's standard streams as well as the opener: it lives as long as the opener, and a
// pipe into the program must not stay open for that long.
bool quieten()
{
    const int nowhere = ::open("/dev/null", O_RDWR);
    if (nowhere < 0)
        return false;
    for (const int descriptor : {0, 1, 2})
        ::dup2(nowhere, descriptor);
    if (nowhere > 2)
        ::close(nowhere);
    return true;
}

// The watcher waits for the opener as long as it runs, however long the caller waited, and reports its wait status
// when the caller still listens. The caller closing its end first must not end the watcher before it has reaped.
[[noreturn]] void watchOpener(int answerEnd, const char* path, char* const* argv)
{
    if (!quieten())
        ::_exit(1);
    const pid_t opener = ::fork();
    if (opener == 0) {
        ::execve(path, argv, environ);
        ::_exit(127);
    }
    if (opener < 0)
        ::_exit(1);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    int status = 0;
    while (::waitpid(opener, &status, 0) < 0) {
        if (errno != EINTR)
            ::_exit(1);
    }
    while (::write(answerEnd, &status, sizeof status) < 0 && errno == EINTR) {
    }
    ::_exit(0);
}

} // namespace

bool openerSaidYes(const QString& program, const QStringList& arguments, std::chrono::milliseconds answerTime)
{
    // The children may not allocate, so the search along PATH and the argument list are done here.
    const QByteArray path = QFile::encodeName(QStandardPaths::findExecutable(program));
    if (path.isEmpty())
        return false;
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return false;
    const auto closeReadEnd = qScopeGuard([&answer] { ::close(answer[0]); });

    // A double fork: the direct child only starts the watcher and ends at once, so it is reaped here straight away.
    // The watcher, handed to init, is the opener's parent and reaps it whenever it ends, even long after this returns.
    const pid_t starter = ::fork();
    if (starter == 0) {
        ::close(answer[0]);
        const pid_t watcher = ::fork();
        if (watcher == 0)
            watchOpener(answer[1], path.constData(), argv.data());
        ::_exit(watcher < 0 ? 1 : 0);
    }
    ::close(answer[1]);
    if (starter < 0)
        return false;
    int starterStatus = 0;
    while (::waitpid(starter, &starterStatus, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (!WIFEXITED(starterStatus) || WEXITSTATUS(starterStatus) != 0)
        return false;

    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return true;
        pollfd waiting{answer[0], POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            return false;
    }
    // No status comes when the opener was never started.
    int status = 0;
    ssize_t got = 0;
    do {
        got = ::read(answer[0], &status, sizeof status);
    } while (got < 0 && errno == EINTR);
    return got == sizeof status && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace corvella::platform
