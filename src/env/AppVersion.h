#pragma once

#include <string>

// The program's version and build text. Every call reads the build file and the version record afresh and keeps
// nothing, so calls from several threads need no lock. No routine here lets an error reach its caller.
namespace corvella {

// The file version of the named executable (empty name: the program's own) as major, minor, release and build.
// When none can be read, or all four are 0, they become 1, 0, 0, 0 and the result is false.
bool GetFileVersionNumbers(const std::string& fileName, int& major, int& minor, int& release, int& build);

// The program's four-part version, "major.minor.release.build".
void GetAppVersion(std::string& text);

// Major and build of the named executable (empty name: the program's own), the build at least two digits: "1.05",
// "1.114". The result is that of GetFileVersionNumbers.
bool GetAppShortVersion(std::string& text, const std::string& fileName);

// The build text: the entry "v" of the file "v.dat" beside the program when it is not empty (result true), otherwise
// the program's short version with its result.
bool GetAppBuild(std::string& text);

} // namespace corvella
