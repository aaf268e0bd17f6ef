#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvella {

// The return addresses of the calls that led to one point of the program, taken there. Reports name the functions
// only when they are written, so taking them costs no more than walking the stack.
class CallStack
{
public:
    // The stack of the function that calls here, starting with that function.
    static CallStack here() noexcept;
    // Empty where the system cannot walk the stack.
    std::span<void* const> addresses() const noexcept { return {m_addresses.data(), m_depth}; }

private:
    static constexpr std::size_t maxDepth = 64;
    // A fixed array rather than a vector: an exception is copied as it is thrown and caught, and copying must not
    // fail.
    std::array<void*, maxDepth> m_addresses{};
    std::size_t m_depth = 0;
};

// An error that ends a user operation. The message is the text the user sees; the class name is what a crash
// report names as the exception's class.
class OperationError : public std::runtime_error
{
public:
    OperationError(const char* className, const std::string& message, const std::string& file = {})
        : std::runtime_error(message), m_className(className), m_file(file)
    {
    }
    const char* className() const noexcept { return m_className; }
    // The file the error concerns, as the caller named it; empty when it concerns none. The message need not name it.
    const char* file() const noexcept { return m_file.what(); }
    // Where the error was made. By the time it is reported the operation that failed has returned, and often it ran
    // on another thread.
    const CallStack& raisedAt() const noexcept { return m_raisedAt; }

private:
    const char* m_className;
    // Held by a runtime_error for its string, which copies without failing.
    std::runtime_error m_file;
    CallStack m_raisedAt = CallStack::here();
};

static_assert(std::is_nothrow_copy_constructible_v<OperationError>, "exceptions are copied as they are thrown");

// A file that cannot be opened or read. The texts are those of the platform's input/output errors.
class InOutError : public OperationError
{
public:
    static constexpr char kFileNotFound[] = "File not found";
    static constexpr char kInvalidFilename[] = "Invalid filename";

    explicit InOutError(const std::string& message, const std::string& file = {})
        : OperationError("EInOutError", message, file)
    {
    }
    // Whether there is no file at the path: the path is mistyped or the file gone, no fault of the program.
    bool isMissingFile() const noexcept
    {
        return what() == std::string_view(kFileNotFound) || what() == std::string_view(kInvalidFilename);
    }
};

// What kept a file from being created or written, as far as the user can do something about it.
enum class FileFault { Other, AccessDenied, DiskFull, ReadOnlyFileSystem, FolderInTheWay };

// The system's account of a file that could not be created or written: its own text, empty when it gave none, and
// the fault that text tells.
struct FileFailure
{
    std::string reason;
    FileFault fault = FileFault::Other;
};

// A file that could not be created or written. The message is fixed; the system's reason comes beside it.
class FileOutputError : public OperationError
{
public:
    const char* reason() const noexcept { return m_reason.what(); }
    FileFault fault() const noexcept { return m_fault; }

protected:
    FileOutputError(const char* className, const std::string& message, const std::string& file,
                    const FileFailure& failure)
        : OperationError(className, message, file), m_reason(failure.reason), m_fault(failure.fault)
    {
    }

private:
    // Held by a runtime_error for its string, which copies without failing.
    std::runtime_error m_reason;
    FileFault m_fault;
};

class CreateFileError : public FileOutputError
{
public:
    explicit CreateFileError(const std::string& fileName, const FileFailure& failure = {})
        : FileOutputError("EFCreateError", "Cannot create file " + fileName, {}, failure), m_fileName(fileName)
    {
    }
    // The file the message names, for a window that tells the error in another language.
    const char* fileName() const noexcept { return m_fileName.what(); }

private:
    // Held by a runtime_error for its string, which copies without failing.
    std::runtime_error m_fileName;
};

class WriteError : public FileOutputError
{
public:
    explicit WriteError(const std::string& file = {}, const FileFailure& failure = {})
        : FileOutputError("EWriteError", "Stream write error", file, failure)
    {
    }
};

static_assert(std::is_nothrow_copy_constructible_v<CreateFileError> && std::is_nothrow_copy_constructible_v<WriteError>,
              "exceptions are copied as they are thrown");

} // namespace corvella
