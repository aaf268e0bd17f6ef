#pragma once

#include "platform/system/Errors.h"

#include <string>

namespace corvella {

// A count text that is not an integer.
class ConvertError : public OperationError
{
public:
    explicit ConvertError(const std::string& text)
        : OperationError("EConvertError", "'" + text + "' is not a valid integer value")
    {
    }
};

// A count of 0: the first line read makes the split divide by it.
class DivByZeroError : public OperationError
{
public:
    DivByZeroError() : OperationError("EDivByZero", "Division by zero") {}
};

// The split refuses to go on because going on would destroy or mislabel data.
class SplitRefusedError : public OperationError
{
public:
    explicit SplitRefusedError(const std::string& message) : OperationError("ESplitRefused", message) {}
};

// A source that is no file of lines: a folder, or where the caller cannot wait for one, a pipe or device.
inline SplitRefusedError notARegularFile(const std::string& path)
{
    return SplitRefusedError(path + " is not a regular file.");
}

// The user cancelled a long operation; not an error to report.
class OperationCancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

} // namespace corvella
