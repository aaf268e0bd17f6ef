#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvella::platform {

// What the platform puts between a folder and a name inside it.
extern const char kPathSeparator;

// The path of `name` inside `folder`, joined as the system reads it. On Windows a folder "C:" is the current folder of
// drive C, so the name follows the colon; a folder that ends in a separator gets no second one, which a "\\?\" path
// would not read as one; and a "\\?\" path only ever takes a backslash. On POSIX the name always follows a slash, which
// the system reads as one after a folder that ends in one.
std::string pathInFolder(const std::string& folder, const std::string& name);

// A file name as this system's file systems compare names: two names with the same key name the same file in one
// folder. Windows compares names without regard to case, by its own upper-case mapping; POSIX compares bytes.
std::string fileNameKey(const std::string& name);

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

// The folder part of a path ("." when there is none; on Windows the drive of a drive-relative path, "C:").
std::string directoryPart(const std::string& path);

// The name after the last separator (on Windows also after a drive's colon; the whole path when there is neither).
std::string fileNamePart(const std::string& path);

} // namespace corvella::platform
