#pragma once

// The last step of start-up, and the Windows version test it relies on.
namespace corvella {

// Runs once, on the main thread, when the main window has been created and the application title holds the brand
// title: starts the first-run report, installs BugReportRequest in the crash reporter, sets up OLE and makes the
// shared data folder. Only a missing all-users folder under a debugger raises an error (see GetAllUsersAppDataPath).
void InitAppEnvironment();

// The last step of InitAppEnvironment: makes the shared data folder when it is missing, except on Windows versions
// with major number 5. A failed creation is silent.
void createSharedDataFolder();

// True on Windows versions with major number 5 (2000, XP, Server 2003); false when the version cannot be read, and on
// every other system.
bool IsWindowsVersion5();

} // namespace corvella
