#pragma once

// The program's own start-up, run as the last step of the main window's, and whether an update is closing the
// program. The build chooses one of two implementations: with the program's update check, or without it, as for a
// system's package manager, which updates the program itself.
namespace corvella {

void programStartUp();
bool programIsUpgrading();

} // namespace corvella
