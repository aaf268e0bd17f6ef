#pragma once

#include "platform/system/FileSystem.h"

#include <string>
#include <utility>
#include <windows.h>

namespace corvella::platform {

// A handle closed when it goes out of scope; invalid() when the call that made it failed.
class WindowsHandle
{
public:
    explicit WindowsHandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~WindowsHandle() { close(); }
    WindowsHandle(WindowsHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    WindowsHandle& operator=(WindowsHandle&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    HANDLE get() const { return m_handle; }
    bool isValid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    // Closes now; false when closing fails, which for a written file can mean its last bytes are lost.
    bool close() { return !isValid() || ::CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)); }

private:
    HANDLE m_handle;
};

// Opens what `path` leads to, after links and junctions, only to look at it: any kind of file, folders too, without
// keeping others from reading, writing or deleting it meanwhile.
WindowsHandle openToLookAt(const std::string& path);

// The volume's serial number and the file's index on it: the same for every name, hard link or junction that leads
// to the file.
FileIdentity identityFrom(const BY_HANDLE_FILE_INFORMATION& information);

} // namespace corvella::platform
