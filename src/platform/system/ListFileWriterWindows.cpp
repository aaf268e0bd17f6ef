#include "platform/system/ListFileWriter.h"

#include "platform/system/Errors.h"
#include "platform/system/FileFailureWindows.h"
#include "platform/system/FileSystem.h"
#include "platform/system/HiddenWorkFiles.h"
#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvella::platform {

namespace {

std::wstring widePath(const std::string& folder, const std::string& name)
{
    return wideText(pathInFolder(folder, name));
}

// Raises `Error` for the failure GetLastError() tells now, once `cleanUp`, which may change it, has run.
template <class Error, class CleanUp> [[noreturn]] void raiseAfter(CleanUp cleanUp, const std::string& path)
{
    const FileFailure failure = fileFailureFromCode(::GetLastError());
    cleanUp();
    throw Error(path, failure);
}

// What stands in a list's way under its name: Windows itself refuses to write over a folder or a read-only file as
// access denied.
FileFailure whyNotReplaceable(DWORD attributes)
{
    FileFailure failure = fileFailureFromCode(ERROR_ACCESS_DENIED);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        failure.fault = FileFault::FolderInTheWay;
    return failure;
}

// The written file takes, in place of the hidden one's, the attributes of the list file it replaces, as far as a user
// sets them, or none. ReplaceFileW is meant to carry them over itself, but not every implementation does.
bool giveAttributes(HANDLE file, DWORD replaced)
{
    constexpr DWORD kUserAttributes =
        FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO information{};
    information.FileAttributes = replaced == INVALID_FILE_ATTRIBUTES || (replaced & kUserAttributes) == 0
                                     ? FILE_ATTRIBUTE_NORMAL
                                     : replaced & kUserAttributes;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &information, sizeof information);
}

} // namespace

ListFolder::ListFolder(const std::string& path) : m_path(path) {}

ListFolder::~ListFolder() = default;

ListFileWriter::ListFileWriter(const ListFolder& folder, std::string finalPath)
    : m_finalPath(std::move(finalPath)), m_name(fileNamePart(m_finalPath)), m_folder(folder.m_path),
      m_file(INVALID_HANDLE_VALUE)
{
}

ListFileWriter::~ListFileWriter()
{
    drop();
}

void ListFileWriter::drop() noexcept
{
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    ::CloseHandle(std::exchange(m_file, INVALID_HANDLE_VALUE));
    ::DeleteFileW(widePath(m_folder, m_hiddenName).c_str());
}

void ListFileWriter::create()
{
    const std::lock_guard lock(m_creating);
    if (m_file != INVALID_HANDLE_VALUE)
        return;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100 && m_file == INVALID_HANDLE_VALUE; ++attempt) {
        m_hiddenName = nextHiddenWorkFileName();
        m_file = ::CreateFileW(widePath(m_folder, m_hiddenName).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_HIDDEN, nullptr);
        error = ::GetLastError();
        if (m_file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS)
            break;
    }
    if (m_file == INVALID_HANDLE_VALUE)
        throw CreateFileError(m_finalPath, fileFailureFromCode(error));
}

void ListFileWriter::writeAt(std::uint64_t offset, const char* data, std::size_t size)
{
    create();
    while (size > 0) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD written = 0;
        if (!::WriteFile(m_file, data, wanted, &written, &at))
            throw WriteError(m_finalPath, fileFailureFromCode(::GetLastError()));
        // Nothing written and no error: the system gave no reason.
        if (written == 0)
            throw WriteError(m_finalPath);
        data += written;
        size -= written;
        offset += written;
    }
}

// A list file replaced keeps what Windows keeps with ReplaceFileW: its attributes, its access list, its creation
// time. A new one is moved into place; either way the final name shows the old file or the complete new one.
void ListFileWriter::commit(const ReplaceCheck& checkReplaced)
{
    create();
    const std::wstring hidden = widePath(m_folder, m_hiddenName);
    const std::wstring final = widePath(m_folder, m_name);
    const DWORD attributes = ::GetFileAttributesW(final.c_str());
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (replacing) {
        try {
            if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
                throw CreateFileError(m_finalPath, whyNotReplaceable(attributes));
            if (const auto replaced = identityOf(pathInFolder(m_folder, m_name)))
                checkReplaced(*replaced);
        } catch (...) {
            drop();
            throw;
        }
    }
    if (!giveAttributes(m_file, attributes))
        raiseAfter<CreateFileError>([&] { drop(); }, m_finalPath);
    const auto removeHidden = [&] { ::DeleteFileW(hidden.c_str()); };
    if (!::CloseHandle(std::exchange(m_file, INVALID_HANDLE_VALUE)))
        raiseAfter<WriteError>(removeHidden, m_finalPath);
    bool placed = replacing ? ::ReplaceFileW(final.c_str(), hidden.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                             nullptr, nullptr)
                            : ::MoveFileExW(hidden.c_str(), final.c_str(), MOVEFILE_WRITE_THROUGH);
    // This failure has already removed the replaced file: the new one must still take its name, not be dropped too.
    if (!placed && ::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        placed = ::MoveFileExW(hidden.c_str(), final.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!placed)
        raiseAfter<CreateFileError>(removeHidden, m_finalPath);
}

} // namespace corvella::platform
