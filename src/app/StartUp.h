#pragma once

// The program's start-up wiring.
namespace corvella {

// Runs once, on the main thread, when the main window has been created and the application title holds the brand
// title: starts the first-run report, installs BugReportRequest in the crash reporter, sets up OLE and makes the
// shared data folder. An error ends it where it occurs: the steps after it do not run. Only a thread the system
// refuses and a missing all-users folder under a debugger raise one (see GetAllUsersAppDataPath).
void InitAppEnvironment();

} // namespace corvella
