/*
 * Starts a program with posix_spawn, passing its path as its own first argument along with this
 * process's environment, and keeps only the process id. waitForSuccess reaps that id with waitpid,
 * retrying when a signal cuts the wait short, and turns a nonzero exit status or an ending signal
 * into a failure with its reason.
 */
#include "platform/system/StartedProgram.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvella::platform {

struct StartedProgram::Handle
{
    pid_t process;
};

Result<StartedProgram> StartedProgram::start(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t process;
    // Unlike posix_spawnp, posix_spawn neither searches PATH nor hands a file the kernel will not run to a shell.
    const int error = ::posix_spawn(&process, path.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0)
        return Result<StartedProgram>::failure(std::strerror(error));
    return StartedProgram(std::make_unique<Handle>(Handle{process}));
}

StartedProgram::StartedProgram(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
StartedProgram::~StartedProgram() = default;
StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram& StartedProgram::operator=(StartedProgram&&) noexcept = default;

Result<> StartedProgram::waitForSuccess()
{
    int status;
    // To be called at most once: after the child has been reaped, another waitpid on its id fails.
    while (::waitpid(m_handle->process, &status, 0) < 0) {
        if (errno != EINTR)
            return Result<>::failure(std::string("cannot be waited for: ") + std::strerror(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return Result<>::success();
    // Without WUNTRACED, waitpid returns only for a child that has ended, so the status is either
    // an exit or a signal.
    return Result<>::failure(WIFEXITED(status) ? "it ended with exit status " + std::to_string(WEXITSTATUS(status))
                                               : "it was ended by signal " + std::to_string(WTERMSIG(status)));
}

} // namespace corvella::platform
