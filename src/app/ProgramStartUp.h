#pragma once

#include <memory>

// The program's own start-up, run as the last step of the main window's. The build chooses one of two
// implementations: with the program's update check, or without it, as for a system's package manager, which updates
// the program itself.
namespace corvella {

// The program's update check with its windows, made by the start-up and owned by the program's run, which frees it
// before the application ends: its windows close, and an unfinished download goes with its partial file.
class ProgramUpdateCheck
{
public:
    virtual ~ProgramUpdateCheck() = default;
    // True once an update has been downloaded and the program is about to close for it.
    virtual bool isUpgrading() const = 0;
};

// Starts the update check, when the build has one, into `updateCheck`, then prepares the program's environment. The
// check is kept even when the environment's preparation raises.
void programStartUp(std::unique_ptr<ProgramUpdateCheck>& updateCheck);

} // namespace corvella
