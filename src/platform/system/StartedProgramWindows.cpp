/*
 * Starts a program with CreateProcessW, naming its file apart from a command line built by
 * windowsCommandLine, and keeps only the process handle, closing the thread handle at once.
 * waitForSuccess blocks on that handle with no time limit, then reads the exit code; a failure to
 * wait or to read gives the system's error text.
 */
#include "platform/system/StartedProgram.h"

#include "platform/system/WindowsCommandLine.h"
#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace corvella::platform {

struct StartedProgram::Handle
{
    WindowsHandle process;
};

Result<StartedProgram> StartedProgram::start(const std::string& path, const std::vector<std::string>& arguments)
{
    const std::wstring program = wideText(path);
    // CreateProcessW may write into the command line it is given.
    std::wstring commandLine = wideText(windowsCommandLine(path, arguments));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The program's name is given apart from the command line, so that it is that file and no other found by
    // searching.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started))
        return Result<StartedProgram>::failure(systemErrorText(::GetLastError()));
    ::CloseHandle(started.hThread);
    return StartedProgram(std::make_unique<Handle>(Handle{WindowsHandle(started.hProcess)}));
}

StartedProgram::StartedProgram(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
StartedProgram::~StartedProgram() = default;
StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram& StartedProgram::operator=(StartedProgram&&) noexcept = default;

Result<> StartedProgram::waitForSuccess()
{
    DWORD status = 0;
    // A process that has ended stays signalled, so a second wait returns at once.
    if (::WaitForSingleObject(m_handle->process.get(), INFINITE) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(m_handle->process.get(), &status))
        return Result<>::failure("cannot be waited for: " + systemErrorText(::GetLastError()));
    if (status == 0)
        return Result<>::success();
    // The status is an unsigned DWORD, so a program that exits with -1 shows as 4294967295.
    return Result<>::failure("it ended with exit status " + std::to_string(status));
}

} // namespace corvella::platform
