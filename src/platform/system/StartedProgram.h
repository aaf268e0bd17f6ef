#pragma once

#include "platform/system/Result.h"

#include <memory>
#include <string>
#include <vector>

namespace corvella::platform {

// A program started from its file itself: never through a shell, never searched for in PATH.
class StartedProgram
{
public:
    struct Handle;
    // Starts the program file at `path` with `arguments` after its path, or tells why it cannot be started. The
    // program may outlive this process.
    static Result<StartedProgram> start(const std::string& path, const std::vector<std::string>& arguments);
    explicit StartedProgram(std::unique_ptr<Handle> handle);
    ~StartedProgram();
    StartedProgram(StartedProgram&&) noexcept;
    StartedProgram& operator=(StartedProgram&&) noexcept;

    // Waits until the program has ended; a failure, with the reason, unless it ended with exit status 0.
    Result<> waitForSuccess();

private:
    std::unique_ptr<Handle> m_handle;
};

} // namespace corvella::platform
