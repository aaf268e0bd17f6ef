#include "platform/system/PrivateFolder.h"

#include "platform/system/FolderFiles.h"
#include "platform/system/WindowsText.h"

#include <tuple>
#include <windows.h>

namespace corvella::platform {

namespace {

// A folder itself, not a reparse point (a junction or link) that could lead into someone else's folder.
bool isPrivateFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(wideText(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::optional<FolderFiles> openPrivateFolder(const std::string& folder)
{
    std::string reason;
    return isPrivateFolder(folder) ? FolderFiles::open(folder, reason) : std::nullopt;
}

} // namespace

// The user's own temporary folder (in his profile, %LOCALAPPDATA%\Temp) lets no other user in, and a folder made in it
// takes over that access list: it is private without setting one of its own.
std::string runtimeFolderPath()
{
    std::wstring temporary(MAX_PATH + 1, L'\0');
    const DWORD length = ::GetTempPathW(DWORD(temporary.size()), temporary.data());
    temporary.resize(length < temporary.size() ? length : 0);
    return utf8Text(temporary) + "corvella";
}

std::optional<std::string> privateRuntimeFolder()
{
    const std::string folder = runtimeFolderPath();
    if (!::CreateDirectoryW(wideText(folder).c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return std::nullopt;
    if (!isPrivateFolder(folder))
        return std::nullopt;
    return folder;
}

// Whether the owner may run a file is its access list's to say, which it takes from the private folder.
std::optional<std::string> writePrivateFile(const std::string& name, std::string_view bytes, Runnable)
{
    const std::optional<std::string> folder = privateRuntimeFolder();
    const std::optional<FolderFiles> files = folder ? openPrivateFolder(*folder) : std::nullopt;
    if (!files || !files->writeFile(name, bytes))
        return std::nullopt;
    return *folder + kPathSeparator + name;
}

std::optional<std::string> takePrivateFile(const std::string& name, std::size_t limit)
{
    const std::optional<FolderFiles> files = openPrivateFolder(runtimeFolderPath());
    std::string reason;
    std::optional<FolderFile> file = files ? files->openForReading(name, reason) : std::nullopt;
    if (!file)
        return std::nullopt;
    const std::optional<FolderEntry> entry = file->entry(reason);
    std::optional<std::string> bytes;
    if (entry && entry->kind == FolderEntry::Kind::file)
        bytes = readFromStart(*file, limit, reason).value_or(std::string());
    file.reset();
    std::ignore = files->remove(name);
    return bytes;
}

void removePrivateFile(const std::string& name)
{
    // Run at every start: a folder that is not there holds nothing to remove and is not made for it.
    if (const std::optional<FolderFiles> files = openPrivateFolder(runtimeFolderPath()))
        std::ignore = files->remove(name);
}

} // namespace corvella::platform
