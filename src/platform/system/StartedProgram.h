#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvella::platform {

// A program started from its file itself: never through a shell, never searched for in PATH.
class StartedProgram
{
public:
    struct Handle;
    // Starts the program file at `path` with `arguments` after its path; nothing, with the reason in `problem`, when
    // it cannot be started. The program may outlive this process.
    static std::optional<StartedProgram> start(const std::string& path, const std::vector<std::string>& arguments,
                                               std::string& problem);
    explicit StartedProgram(std::unique_ptr<Handle> handle);
    ~StartedProgram();
    StartedProgram(StartedProgram&&) noexcept;
    StartedProgram& operator=(StartedProgram&&) noexcept;

    // Waits until the program has ended; false, with the reason in `problem`, unless it ended with exit status 0.
    bool waitForSuccess(std::string& problem);

private:
    std::unique_ptr<Handle> m_handle;
};

} // namespace corvella::platform
