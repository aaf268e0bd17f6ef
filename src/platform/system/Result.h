#pragma once

#include <string>
#include <utility>

namespace corvella::platform {

// What an operation that can fail returns: success, or a failure with its reason in the system's words. It reads the
// right way round, `if (!file.close())` being the failure, and cannot be dropped unread by accident.
class [[nodiscard]] Result
{
public:
    static Result success() { return Result(); }
    static Result failure(std::string reason) { return Result(std::move(reason)); }

    explicit operator bool() const { return !m_failed; }
    // Empty for a success.
    const std::string& reason() const { return m_reason; }

private:
    Result() = default;
    explicit Result(std::string reason) : m_failed(true), m_reason(std::move(reason)) {}

    bool m_failed = false;
    std::string m_reason;
};

} // namespace corvella::platform
