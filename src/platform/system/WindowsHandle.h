#pragma once

#include <utility>
#include <windows.h>

namespace corvella::platform {

// A handle of the system, closed when it goes. Both "no handle" values of the Windows calls count as none:
// CreateFileW gives INVALID_HANDLE_VALUE, OpenProcess gives null.
class WindowsHandle
{
public:
    explicit WindowsHandle(HANDLE opened) : m_handle(opened == INVALID_HANDLE_VALUE ? nullptr : opened) {}
    WindowsHandle(WindowsHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    WindowsHandle& operator=(WindowsHandle&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~WindowsHandle()
    {
        if (m_handle)
            ::CloseHandle(m_handle);
    }

    HANDLE get() const { return m_handle; }
    bool isOpen() const { return m_handle != nullptr; }

private:
    HANDLE m_handle;
};

} // namespace corvella::platform
