#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace corvella::platform {

// What an operation that can fail returns: its value (none for Result<>), or a failure with its reason in the
// system's words. It reads the right way round, `if (!file.close())` being the failure, and cannot be dropped unread
// by accident. Where "there is none" is an answer and not a failure, the value is an optional.
template <class T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(std::string reason) { return Result(std::nullopt, std::move(reason)); }

    explicit operator bool() const { return m_value.has_value(); }
    // Empty for a success.
    const std::string& reason() const { return m_reason; }

    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& value()
    {
        assert(m_value);
        return *m_value;
    }
    const T& value() const
    {
        assert(m_value);
        return *m_value;
    }

private:
    Result(std::nullopt_t, std::string reason) : m_reason(std::move(reason)) {}

    std::optional<T> m_value;
    std::string m_reason;
};

template <> class [[nodiscard]] Result<void>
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
