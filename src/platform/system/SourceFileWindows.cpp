#include "platform/system/SourceFile.h"

#include "platform/system/InOutErrorWindows.h"
#include "platform/system/InterruptSignals.h"
#include "platform/system/InterruptSignalsWindows.h"
#include "platform/system/WindowsHandle.h"
#include "platform/system/WindowsText.h"

#include <algorithm>
#include <limits>

namespace corvella::platform {

// No file can have this name: Windows refuses '<' and '>' in names.
const char kStandardInputPath[] = "<standard input>";

namespace {

HANDLE duplicateOfStandardInput(const std::string& path)
{
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (!::DuplicateHandle(::GetCurrentProcess(), ::GetStdHandle(STD_INPUT_HANDLE), ::GetCurrentProcess(), &copy, 0,
                           FALSE, DUPLICATE_SAME_ACCESS))
        throw inOutErrorFromCode(::GetLastError(), path);
    return copy;
}

} // namespace

SourceFile::SourceFile(const std::string& path) : m_path(path)
{
    if (interruptRequested())
        throw Interrupted();
    if (path == kStandardInputPath) {
        m_handle = duplicateOfStandardInput(path);
        return;
    }
    m_handle = ::CreateFileW(wideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE)
        throw inOutErrorFromCode(::GetLastError(), path);
}

SourceFile::~SourceFile()
{
    ::CloseHandle(m_handle);
}

// A pipe whose writer has closed it ends with ERROR_BROKEN_PIPE. Ctrl+C cancels a read that waits for a pipe or the
// console, which then fails or returns nothing; either way the note decides. The console may end the read before the
// note is taken: a console read that returns nothing, or any aborted read, waits a moment for it.
std::size_t SourceFile::read(char* buffer, std::size_t capacity)
{
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity, std::numeric_limits<DWORD>::max()));
    DWORD got = 0;
    DWORD error = ERROR_SUCCESS;
    {
        const CancellableRead cancellable(m_handle);
        if (interruptRequested())
            throw Interrupted();
        if (!::ReadFile(m_handle, buffer, wanted, &got, nullptr))
            error = ::GetLastError();
    }
    const bool endedEarly = error == ERROR_OPERATION_ABORTED ||
                            (error == ERROR_SUCCESS && got == 0 && ::GetFileType(m_handle) == FILE_TYPE_CHAR);
    if (got == 0 && (interruptRequested() || (endedEarly && interruptEndedRead())))
        throw Interrupted();
    if (error != ERROR_SUCCESS && error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF)
        throw inOutErrorFromCode(error, m_path);
    return got;
}

std::optional<std::uint64_t> SourceFile::regularFileSize() const
{
    LARGE_INTEGER size;
    if (::GetFileType(m_handle) != FILE_TYPE_DISK || !::GetFileSizeEx(m_handle, &size))
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t SourceFile::readAt(std::uint64_t offset, char* buffer, std::size_t capacity) const
{
    std::size_t done = 0;
    while (done < capacity) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(capacity - done, std::numeric_limits<DWORD>::max()));
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD got = 0;
        if (!::ReadFile(m_handle, buffer + done, wanted, &got, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF)
                break;
            throw inOutErrorFromCode(error, m_path);
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

FileIdentity SourceFile::identity() const
{
    BY_HANDLE_FILE_INFORMATION information;
    if (::GetFileInformationByHandle(m_handle, &information))
        return identityFrom(information);
    // A pipe or the console is no file a list could replace. Volume serial numbers have 32 bits, so no file has this
    // identity.
    return {std::numeric_limits<std::uint64_t>::max(), reinterpret_cast<std::uintptr_t>(m_handle)};
}

} // namespace corvella::platform
