#pragma once

// The shared data folder that start-up makes, and the Windows version test it relies on.
namespace corvella {

// The last step of start-up: makes the shared data folder when it is missing, and the user's data folder it goes in
// when that is missing too, except on Windows versions with major number 5. A failed creation is silent.
void createSharedDataFolder();

// True on Windows versions with major number 5 (2000, XP, Server 2003); false when the version cannot be read, and on
// every other system.
bool IsWindowsVersion5();

} // namespace corvella
