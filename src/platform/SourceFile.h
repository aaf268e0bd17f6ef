#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvella::platform {

// A file opened read-only for one sequential pass; other programs may go on reading it meanwhile.
// Failures raise InOutError with the platform's texts ("File not found", "File access denied", ...).
class SourceFile
{
public:
    explicit SourceFile(const std::string& path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // Reads up to `capacity` bytes into `buffer`; 0 means the end of the file.
    std::size_t read(char* buffer, std::size_t capacity);

private:
    int m_descriptor;
};

} // namespace corvella::platform
