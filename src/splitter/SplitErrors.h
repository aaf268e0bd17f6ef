#pragma once

#include "platform/system/Errors.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvella {

// A count text that is not an integer.
class ConvertError : public OperationError
{
public:
    explicit ConvertError(const std::string& text)
        : OperationError("EConvertError", "'" + text + "' is not a valid integer value"), m_text(text)
    {
    }
    // The text as given, for a window that tells the error in another language.
    const char* text() const noexcept { return m_text.what(); }

private:
    // Held by a runtime_error for its string, which copies without failing.
    std::runtime_error m_text;
};

// A count of 0: the first line read makes the split divide by it.
class DivByZeroError : public OperationError
{
public:
    DivByZeroError() : OperationError("EDivByZero", "Division by zero") {}
};

// The split refuses to go on because going on would destroy or mislabel data. The message is English for
// corvella-split; the refusal and its data let a window tell it in another language.
class SplitRefusedError : public OperationError
{
public:
    enum class Refusal {
        ListReplacesSource, // source() is the source, name() the list file that would replace it
        LastListNumber,     // listNumber() is the last number a list file can have
        PrefixHoldsAPath,   // name() is the prefix, a NUL in it written \0
        NotARegularFile,    // source() is the source
    };

    // The message names the files, so file() stays empty: corvella-split would name them twice.
    SplitRefusedError(Refusal refusal, const std::string& message, const std::string& source = {},
                      const std::string& name = {}, std::int32_t listNumber = 0)
        : OperationError("ESplitRefused", message), m_refusal(refusal), m_source(source), m_name(name),
          m_listNumber(listNumber)
    {
    }
    Refusal refusal() const noexcept { return m_refusal; }
    const char* source() const noexcept { return m_source.what(); }
    const char* name() const noexcept { return m_name.what(); }
    std::int32_t listNumber() const noexcept { return m_listNumber; }

private:
    Refusal m_refusal;
    // Held by runtime_errors for their strings, which copy without failing.
    std::runtime_error m_source;
    std::runtime_error m_name;
    std::int32_t m_listNumber;
};

static_assert(std::is_nothrow_copy_constructible_v<ConvertError> &&
                  std::is_nothrow_copy_constructible_v<SplitRefusedError>,
              "exceptions are copied as they are thrown");

// A source that is no file of lines: a folder, or where the caller cannot wait for one, a pipe or device.
inline SplitRefusedError notARegularFile(const std::string& path)
{
    return SplitRefusedError(SplitRefusedError::Refusal::NotARegularFile, path + " is not a regular file.", path);
}

// The user cancelled a long operation; not an error to report.
class OperationCancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

} // namespace corvella
