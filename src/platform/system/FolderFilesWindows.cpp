#include "platform/system/FolderFiles.h"

#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <algorithm>
#include <windows.h>

namespace corvella::platform {

namespace {

std::string lastErrorText()
{
    return systemErrorText(::GetLastError());
}

Result<> lastErrorUnless(bool succeeded)
{
    return succeeded ? Result<>::success() : Result<>::failure(lastErrorText());
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Others may read, change, rename and delete what this process has open: it holds its files only for a look.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A reparse point (a symbolic link, a junction) is opened itself, never what it leads to.
HANDLE openItself(const std::wstring& path, DWORD access, DWORD creation, DWORD flags)
{
    return ::CreateFileW(path.c_str(), access, kShareAll, nullptr, creation,
                         flags | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

Result<FolderEntry> entryOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(file, &info))
        return Result<FolderEntry>::failure(lastErrorText());
    const FolderEntry::Kind kind = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FolderEntry::Kind::link
                                   : (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)   ? FolderEntry::Kind::folder
                                   : ::GetFileType(file) == FILE_TYPE_DISK                ? FolderEntry::Kind::file
                                                                                          : FolderEntry::Kind::other;
    // Who may put files into a folder is its access list's to say, and the owner of a file tells little (an
    // administrator's files belong to the Administrators group): every file counts as this user's.
    return FolderEntry{kind, identityFrom(info), (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow, true,
                       0};
}

} // namespace

struct FolderFile::Handle
{
    WindowsHandle file;
};

FolderFile::FolderFile(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
FolderFile::~FolderFile() = default;
FolderFile::FolderFile(FolderFile&&) noexcept = default;
FolderFile& FolderFile::operator=(FolderFile&&) noexcept = default;

Result<FolderEntry> FolderFile::entry() const
{
    return entryOf(m_handle->file.get());
}

Result<std::size_t> FolderFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) const
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD count = 0;
    const DWORD wanted = DWORD(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(m_handle->file.get(), buffer, wanted, &count, &at) && ::GetLastError() != ERROR_HANDLE_EOF)
        return Result<std::size_t>::failure(lastErrorText());
    return std::size_t(count);
}

// The folder's path, with the folder held open: while this process has it, no one can rename or delete it.
struct FolderFiles::Handle
{
    std::string path;
    WindowsHandle folder;

    std::wstring pathOf(const std::string& name) const { return wideText(pathInFolder(path, name)); }
};

Result<FolderFiles> FolderFiles::open(const std::string& path)
{
    auto handle = std::make_unique<Handle>(Handle{
        path,
        WindowsHandle(::CreateFileW(wideText(path).c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))});
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle->folder.isValid() || !::GetFileInformationByHandle(handle->folder.get(), &info))
        return Result<FolderFiles>::failure(lastErrorText());
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return Result<FolderFiles>::failure(systemErrorText(ERROR_DIRECTORY));
    return FolderFiles(std::move(handle));
}

FolderFiles::FolderFiles(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
FolderFiles::~FolderFiles() = default;
FolderFiles::FolderFiles(FolderFiles&&) noexcept = default;
FolderFiles& FolderFiles::operator=(FolderFiles&&) noexcept = default;

Result<std::optional<FolderEntry>> FolderFiles::entry(const std::string& name) const
{
    const WindowsHandle file(openItself(m_handle->pathOf(name), FILE_READ_ATTRIBUTES, OPEN_EXISTING, 0));
    if (!file.isValid()) {
        const DWORD error = ::GetLastError();
        if (isMissing(error))
            return std::optional<FolderEntry>();
        return Result<std::optional<FolderEntry>>::failure(systemErrorText(error));
    }
    const Result<FolderEntry> found = entryOf(file.get());
    if (!found)
        return Result<std::optional<FolderEntry>>::failure(found.reason());
    return std::optional(*found);
}

Result<FolderFile> FolderFiles::openForReading(const std::string& name) const
{
    auto handle = std::make_unique<FolderFile::Handle>(
        FolderFile::Handle{WindowsHandle(openItself(m_handle->pathOf(name), GENERIC_READ, OPEN_EXISTING, 0))});
    if (!handle->file.isValid())
        return Result<FolderFile>::failure(lastErrorText());
    return FolderFile(std::move(handle));
}

Result<> FolderFiles::writeFile(const std::string& name, std::string_view bytes) const
{
    const std::wstring path = m_handle->pathOf(name);
    // A reparse point of that name is replaced itself: writing through it could land anywhere.
    const Result<std::optional<FolderEntry>> existing = entry(name);
    if (existing && *existing && (*existing)->kind != FolderEntry::Kind::file && !::DeleteFileW(path.c_str()))
        return Result<>::failure(lastErrorText());
    const WindowsHandle file(openItself(path, GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL));
    DWORD written = 0;
    return lastErrorUnless(file.isValid() &&
                           ::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                           written == bytes.size() && ::FlushFileBuffers(file.get()));
}

Result<> FolderFiles::addName(const std::string& existing, const std::string& added, bool& nameTaken) const
{
    const bool linked =
        ::CreateHardLinkW(m_handle->pathOf(added).c_str(), m_handle->pathOf(existing).c_str(), nullptr) != 0;
    const DWORD error = ::GetLastError();
    nameTaken = !linked && error == ERROR_ALREADY_EXISTS;
    return linked ? Result<>::success() : Result<>::failure(systemErrorText(error));
}

Result<> FolderFiles::rename(const std::string& from, const std::string& to) const
{
    return lastErrorUnless(::MoveFileExW(m_handle->pathOf(from).c_str(), m_handle->pathOf(to).c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0);
}

Result<> FolderFiles::remove(const std::string& name) const
{
    // DeleteFileW removes a symbolic link itself and refuses a folder.
    return lastErrorUnless(::DeleteFileW(m_handle->pathOf(name).c_str()) != 0 || isMissing(::GetLastError()));
}

// Windows keeps who may run a file in its access list, which a file takes from its folder: there are no bits to set.
Result<> FolderFiles::setPermissions(const std::string&, unsigned) const
{
    return Result<>::success();
}

Result<> FolderFiles::makeRunnableByOwner(const std::string&) const
{
    return Result<>::success();
}

// MOVEFILE_WRITE_THROUGH has put each change of name on the disk before it returned.
void FolderFiles::sync() const {}

unsigned newFilePermissions(bool)
{
    return 0;
}

} // namespace corvella::platform
