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

// Renames every regular file NAME.uTMP in the folder to NAME. What takes an existing file's place keeps that file's
// permission bits; what has no predecessor gets those of any new file. Each failure is reported and the others go on.
Replacement replaceWaitingFiles(const std::string& folder);

} // namespace corvella::upgrader
