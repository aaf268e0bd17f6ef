#pragma once

#include "workers/FirstRunReport.h"

#include <chrono>

// The program's start-up wiring.
namespace corvella {

// Runs once, on the main thread, when the main window has been created and the application title holds the brand
// title: starts the first-run report after `firstRunDelay`, installs BugReportRequest in the crash reporter, sets up
// OLE and makes the shared data folder. An error ends it where it occurs; only a missing all-users folder under a
// debugger raises one (see GetAllUsersAppDataPath).
void InitAppEnvironment(std::chrono::milliseconds firstRunDelay = kFirstRunDelay);

// How long the program waits, as it ends, for workers still running: an address opener answers within 10 s.
inline constexpr std::chrono::seconds kWorkerExitWait{12};

// Lets the application wait for its workers, up to kWorkerExitWait, once its event loop has ended.
void waitForWorkersAtQuit();

} // namespace corvella
