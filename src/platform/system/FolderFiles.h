#pragma once

#include "platform/system/FileSystem.h"
#include "platform/system/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvella::platform {

// A name in a folder as it is itself, never what a link (on Windows a reparse point) leads to.
struct FolderEntry
{
    enum class Kind { file, folder, link, other };
    Kind kind = Kind::other;
    FileIdentity identity{};
    std::uint64_t size = 0;
    // Whether this user made it: a file another user could put into a shared folder is not his to install.
    bool ownedByThisUser = false;
    // The permission bits where the system has them (07777 of the mode); 0 on Windows.
    unsigned permissions = 0;
};

// A file of a folder open for reading.
class FolderFile
{
public:
    struct Handle;
    explicit FolderFile(std::unique_ptr<Handle> handle);
    ~FolderFile();
    FolderFile(FolderFile&&) noexcept;
    FolderFile& operator=(FolderFile&&) noexcept;

    // What the open file is, or why the system cannot tell.
    Result<FolderEntry> entry() const;
    // Reads up to `size` bytes from `offset` into `buffer`: how many were read (0 at the end), or why reading failed.
    Result<std::size_t> readAt(std::uint64_t offset, char* buffer, std::size_t size) const;

private:
    std::unique_ptr<Handle> m_handle;
};

// The files of one folder, changed by name inside it. Where the system allows, the folder stays open, so that renaming
// or replacing it meanwhile does not take the changes elsewhere. No name is ever followed through a link: a link is
// changed itself.
class FolderFiles
{
public:
    struct Handle;
    // The folder at `path`, or why it cannot be opened.
    static Result<FolderFiles> open(const std::string& path);
    explicit FolderFiles(std::unique_ptr<Handle> handle);
    ~FolderFiles();
    FolderFiles(FolderFiles&&) noexcept;
    FolderFiles& operator=(FolderFiles&&) noexcept;

    // What `name` is, none when there is no such name, or why the system cannot tell.
    Result<std::optional<FolderEntry>> entry(const std::string& name) const;

    // Opens `name` for reading; a link or reparse point is opened itself, and opening waits for no one (a FIFO does
    // not block).
    Result<FolderFile> openForReading(const std::string& name) const;

    // Writes `bytes` as the file `name` for this user alone (on Windows: with the folder's access rights), in place of
    // a file of that name, never through a link, and only returns once they are on the disk.
    Result<> writeFile(const std::string& name, std::string_view bytes) const;

    // Gives the file `existing` the second name `added`. `nameTaken` tells whether it failed because `added` is
    // there already.
    Result<> addName(const std::string& existing, const std::string& added, bool& nameTaken) const;

    // Gives the file `from` the name `to`, in place of whatever file had it, in one step.
    Result<> rename(const std::string& from, const std::string& to) const;

    // Removes the name (never a folder); a name that is not there counts as removed.
    Result<> remove(const std::string& name) const;

    // Gives `name` these permission bits (FolderEntry::permissions); where the system has none, nothing changes.
    Result<> setPermissions(const std::string& name, unsigned permissions) const;
    // Lets the file's owner run it, where the system keeps that in the permission bits.
    Result<> makeRunnableByOwner(const std::string& name) const;

    // Puts the folder's changes of names on the disk.
    void sync() const;

private:
    std::unique_ptr<Handle> m_handle;
};

// The bytes of the open file from its start, up to `limit` of them, or why reading failed.
Result<std::string> readFromStart(const FolderFile& file, std::size_t limit);

// The permission bits a new file gets from this process (a program's being runnable); 0 where the system has none.
unsigned newFilePermissions(bool program);

} // namespace corvella::platform
