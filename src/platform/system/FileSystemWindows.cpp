/*
 * Windows answers to the file system questions, with paths turned into wide text for the W calls.
 * Attribute checks read GetFileAttributesW, while size and identity come from a handle that
 * openToLookAt opens with no data access, sharing everything. isWritableFolder probes by creating
 * a hidden file that goes when its handle closes, so isReplaceableFile, built on it, writes to the
 * folder on each call.
 */
#include "platform/system/FileSystem.h"

#include "platform/system/HiddenWorkFiles.h"
#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <stdexcept>

namespace corvella::platform {

namespace {

DWORD attributesOf(const std::string& path)
{
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wideText(path).c_str());
}

} // namespace

// Access 0 reads only metadata, backup semantics lets it open a folder, and without
// FILE_FLAG_OPEN_REPARSE_POINT a link is followed to what it leads to.
WindowsHandle openToLookAt(const std::string& path)
{
    return WindowsHandle(::CreateFileW(wideText(path).c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// The two file index halves join into one number: high 0x1 and low 0x2 give 0x100000002.
FileIdentity identityFrom(const BY_HANDLE_FILE_INFORMATION& information)
{
    return {information.dwVolumeSerialNumber,
            (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

std::string fileNameKey(const std::string& name)
{
    const std::wstring wide = wideText(name);
    if (wide.empty())
        return {};
    // The invariant upper case is the mapping the system's own file name comparisons take (CompareStringOrdinal).
    const int size = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, nullptr, nullptr, 0);
    // The first call, with no output buffer, returns the length the upper-case text needs; the
    // second fills a buffer of exactly that length.
    std::wstring upper(static_cast<std::size_t>(size), L'\0');
    ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), static_cast<int>(wide.size()), upper.data(),
                    size, nullptr, nullptr, 0);
    return utf8Text(upper);
}

bool isExistingDirectory(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The read-only attribute of a folder does not keep files from being made in it, and the rights a folder grants are
// in its access list: making a file there, deleted as it is closed, is the one answer that holds.
bool isWritableFolder(const std::string& path)
{
    if (!isExistingDirectory(path))
        return false;
    // CREATE_NEW fails rather than open a file already there, so the probe never touches an
    // existing one.
    const std::wstring probe = wideText(pathInFolder(path, nextHiddenWorkFileName()));
    const WindowsHandle file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.isValid();
}

bool isReplaceableFile(const std::string& path)
{
    if (!isWritableFolder(directoryPart(path)))
        return false;
    const DWORD attributes = attributesOf(path);
    // Only a missing file counts as replaceable; a missing folder or a refused look does not.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    // A link is replaced itself, never what it leads to.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    // A read-only file is refused, as POSIX refuses one without write bits, and a folder cannot be
    // renamed over.
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

std::optional<std::uint64_t> fileSize(const std::string& path)
{
    const WindowsHandle file = openToLookAt(path);
    LARGE_INTEGER size;
    if (!file.isValid() || !::GetFileSizeEx(file.get(), &size))
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<FileIdentity> identityOf(const std::string& path)
{
    const WindowsHandle file = openToLookAt(path);
    BY_HANDLE_FILE_INFORMATION information;
    if (!file.isValid() || !::GetFileInformationByHandle(file.get(), &information))
        return std::nullopt;
    return identityFrom(information);
}

bool createFolder(const std::string& path)
{
    return ::CreateDirectoryW(wideText(path).c_str(), nullptr);
}

std::optional<std::string> readRegularFile(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return std::nullopt;
    // Without FILE_SHARE_DELETE others cannot delete or rename the file while it is being read.
    const WindowsHandle file(::CreateFileW(wideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.isValid())
        throw std::runtime_error("Cannot read " + path);
    std::string content;
    char block[65536];
    // got starts at 1 only to enter the loop; ReadFile gives 0 bytes at the end, which ends it
    // after an empty append.
    for (DWORD got = 1; got > 0;) {
        if (!::ReadFile(file.get(), block, sizeof block, &got, nullptr))
            throw std::runtime_error("Cannot read " + path);
        content.append(block, got);
    }
    return content;
}

} // namespace corvella::platform
