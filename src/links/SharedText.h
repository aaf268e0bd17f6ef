#pragma once

#include <mutex>
#include <string>

namespace corvella {

// A text that several threads write and read: only copies leave the lock.
class SharedText
{
public:
    std::string get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }

    void set(std::string text)
    {
        const std::lock_guard lock(m_mutex);
        m_text = std::move(text);
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

} // namespace corvella
