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

// Whether a file of this name may take the place of whatever is at `path`, as a rename into place puts it there; true
// when there is nothing. The folder must be writable; a folder in the way cannot be renamed over, nor a file of
// another user in a folder with the sticky bit. A file whose permission bits do not let this user write it counts as
// not replaceable too, even for root, although a rename would go past them: whoever took the right away (a package
// manager, an administrator, the user himself) meant the file to stay as it is. A link is replaced itself, never
// what it leads to, so only the folder counts for it.
bool isReplaceableFile(const std::string& path);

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
