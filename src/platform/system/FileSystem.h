#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvella::platform {

// What the platform puts between a folder and a name inside it.
extern const char kPathSeparator;

bool isExistingDirectory(const std::string& path);

// Whether this process may create files in the folder.
bool isWritableFolder(const std::string& path);

// Size of the file, or nothing when it cannot be looked at.
std::optional<std::uint64_t> fileSize(const std::string& path);

// Which file a path leads to, after links; two paths with equal identities name the same file.
struct FileIdentity
{
    std::uint64_t device;
    std::uint64_t inode;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identityOf(const std::string& path);

// Creates one folder whose parent exists; false when that fails.
bool createFolder(const std::string& path);

// The whole content of a regular file; nothing when the path names no regular file. Raises std::runtime_error when
// the file cannot be read.
std::optional<std::string> readRegularFile(const std::string& path);

// The folder part of a path ("." when there is none).
std::string directoryPart(const std::string& path);

// The name after the last separator (the whole path when there is none).
std::string fileNamePart(const std::string& path);

} // namespace corvella::platform
