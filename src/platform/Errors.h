#pragma once

#include <stdexcept>
#include <string>

namespace corvella {

// An error that ends a user operation. The message is the text the user sees; the class name is what a crash
// report names as the exception's class.
class OperationError : public std::runtime_error
{
public:
    OperationError(const char* className, const std::string& message)
        : std::runtime_error(message), m_className(className)
    {
    }
    const char* className() const noexcept { return m_className; }

private:
    const char* m_className;
};

// A file that cannot be opened or read. The texts are those of the platform's input/output errors.
class InOutError : public OperationError
{
public:
    explicit InOutError(const std::string& message) : OperationError("EInOutError", message) {}
};

class CreateFileError : public OperationError
{
public:
    explicit CreateFileError(const std::string& fileName)
        : OperationError("EFCreateError", "Cannot create file " + fileName)
    {
    }
};

class WriteError : public OperationError
{
public:
    WriteError() : OperationError("EWriteError", "Stream write error") {}
};

} // namespace corvella
