#pragma once

#include <string>

// Special folders, the program's folders, and folder creation. Nothing here keeps state, so any thread may call it.
// The folder paths built here end in exactly one path separator.
namespace corvella {

// The system's special folder for `csidl` as the system gives it, or empty.
void GetSpecialFolderPath(int csidl, std::string& path);

// The all-users application-data folder as the system gives it, or empty.
void GetCommonAppDataPath(std::string& path);

// The program's shared data folder: the all-users application-data folder and the trimmed application title, or the
// program folder when the system has no such folder. Throws in that case when a debugger is attached, so that the
// missing folder does not go unnoticed while the program is being debugged.
void GetAllUsersAppDataPath(std::string& path);

// The folder of the program's executable.
void GetAppFolderPath(std::string& path);

bool FolderExists(const std::string& path);

// Creates the missing folders along `path`, outermost first. The outermost level (a root, drive or server) is never
// created, and a relative path's first folder is left as it is. A level that cannot be created is passed over.
void CreateDirectoryPath(const std::string& path);

// Creates the one folder `path` in a folder that exists; a failure is silent.
void createOneFolder(const std::string& path);

} // namespace corvella
