#pragma once

#include "upgrader/UpgradeContract.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvella::upgrader {

// Whether a file name (not a path) is NAME.uTMP with a NAME.
bool isWaitingName(std::string_view name);

// The folder part of a path ("." when there is none) and the name after the last '/'.
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);

struct Replacement
{
    std::vector<std::string> placedNames;
    bool complete = true;
};

// Renames NAME.uTMP in the folder to NAME for each file of the manifest, the one named `lastName` last: the program
// file takes its place only once the files it needs have theirs. A waiting file is put in place only when it is a
// regular file of this user with the manifest's size and SHA-256; every other file of the folder stays as it is. What
// takes an existing file's place keeps that file's permission bits; what has no predecessor gets those of any new
// file. Each failure is reported and the others go on.
Replacement replaceWaitingFiles(const std::string& folder, std::vector<ManifestEntry> entries,
                                const std::string& lastName);

} // namespace corvella::upgrader
