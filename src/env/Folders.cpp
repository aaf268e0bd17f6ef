#include "env/Folders.h"

#include "platform/core/ApplicationTitle.h"
#include "platform/core/Debugger.h"
#include "platform/system/Errors.h"
#include "platform/system/FileSystem.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/QtPath.h"
#include "platform/system/SystemFolder.h"
#include "protect/StringHelpers.h"

#include <vector>

namespace corvella {
namespace {

const std::string& separator()
{
    static const std::string text(1, platform::kPathSeparator);
    return text;
}

// Paths are joined by appending a separator, so doubles are taken out afterwards. All runs go, not only pairs: a
// folder path keeps exactly one separator at its end however the system gave its parts.
std::string reducedSeparators(std::string path)
{
    CollapseRepeats(path, separator());
    return path;
}

// The levels of `path` from the outermost, each ending in a separator. A Windows network path keeps its two leading
// separators in front of the server. Elsewhere an absolute path's outermost level is the root, as a drive root is on
// Windows.
std::vector<std::string> pathLevels(const std::string& path)
{
    std::vector<std::string> pieces;
    SplitToList(path, separator(), true, pieces);
    std::vector<std::string> levels;
    std::string prefix;
#ifdef _WIN32
    if (path.starts_with(separator() + separator()))
        prefix = separator() + separator();
#else
    if (path.starts_with(separator())) {
        prefix = separator();
        levels.push_back(prefix);
    }
#endif
    for (const std::string& piece : pieces) {
        prefix += piece + separator();
        levels.push_back(prefix);
    }
    return levels;
}

} // namespace

void GetSpecialFolderPath(int csidl, std::string& path)
{
    path = platform::SystemFolder::instance().path(csidl);
}

void GetCommonAppDataPath(std::string& path)
{
    GetSpecialFolderPath(platform::kCommonAppDataFolder, path);
}

void GetAllUsersAppDataPath(std::string& path)
{
    GetCommonAppDataPath(path);
    if (trimBlanks(path).empty()) {
        GetAppFolderPath(path);
        if (platform::Debugger::instance().isPresent())
            throw OperationError("Exception", "Failed to get ApplicationDataPath_AllUser");
        return;
    }
    const std::string title = platform::systemPath(platform::applicationTitle());
    path = reducedSeparators(path + separator() + trimBlanks(title) + separator());
}

void GetAppFolderPath(std::string& path)
{
    path = reducedSeparators(platform::programFolder() + separator());
}

bool FolderExists(const std::string& path)
{
    return platform::isExistingDirectory(path);
}

void CreateDirectoryPath(const std::string& path)
{
    if (FolderExists(path))
        return;
    const std::vector<std::string> levels = pathLevels(path);
    for (std::size_t level = 1; level < levels.size(); ++level) {
        if (!FolderExists(levels[level]))
            createOneFolder(levels[level]);
    }
}

void createOneFolder(const std::string& path)
{
    platform::createFolder(path);
}

} // namespace corvella
