#pragma once

#include "platform/system/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvella::platform {

// The path that opens the process's standard input as a source file.
extern const char kStandardInputPath[];

// A file opened read-only for one sequential pass; other programs may go on reading it meanwhile. Pipes and
// terminals are read as they come. Failures raise InOutError with the platform's texts ("File not found", "File
// access denied", ...); a wait for input that an interrupt signal cut short (see InterruptSignals.h) raises
// Interrupted.
class SourceFile
{
public:
    explicit SourceFile(const std::string& path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // Reads up to `capacity` bytes into `buffer`; 0 means the end of the file.
    std::size_t read(char* buffer, std::size_t capacity);

    // The size of a file whose bytes stay where they are, so that readAt() can read any part of it; nothing for a
    // pipe, a terminal or a device.
    std::optional<std::uint64_t> regularFileSize() const;

    // Reads `capacity` bytes from `offset` on into `buffer`, fewer only where the file ends there; several threads may
    // read at once. Not to be mixed with read() on one file: on Windows it moves the place read() reads from.
    std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t capacity) const;

    // The file as it was opened, which its path may no longer lead to.
    FileIdentity identity() const;

private:
    std::string m_path;
#ifdef _WIN32
    void* m_handle;
#else
    int m_descriptor;
#endif
};

} // namespace corvella::platform
