/*
 * POSIX side of FolderFile and FolderFiles: each owns one descriptor, closed by Descriptor when
 * its owner goes, and a FolderFiles descriptor is the open folder every *at call resolves names
 * against, so renaming the folder meanwhile does not redirect them. O_NOFOLLOW and
 * AT_SYMLINK_NOFOLLOW keep a final name from being followed through a link. Failures carry the
 * strerror text of errno, read right after the failing call.
 */
#include "platform/system/FolderFiles.h"

#include "platform/system/FileIdentityPosix.h"
#include "platform/system/WriteAllPosix.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvella::platform {

namespace {

struct Descriptor
{
    int number;
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // Move assignment swaps, so the descriptor this held is closed when `other` is destroyed
    // rather than here.
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }
};

std::string lastErrorText()
{
    return std::strerror(errno);
}

Result<> lastErrorUnless(bool succeeded)
{
    return succeeded ? Result<>::success() : Result<>::failure(lastErrorText());
}

FolderEntry entryFrom(const struct stat& info)
{
    // Through fstatat with AT_SYMLINK_NOFOLLOW a link arrives as S_ISLNK; through fstat of an open
    // file it never does.
    const FolderEntry::Kind kind = S_ISREG(info.st_mode)   ? FolderEntry::Kind::file
                                   : S_ISDIR(info.st_mode) ? FolderEntry::Kind::folder
                                   : S_ISLNK(info.st_mode) ? FolderEntry::Kind::link
                                                           : FolderEntry::Kind::other;
    return {kind, identityFrom(info), std::uint64_t(info.st_size), info.st_uid == ::geteuid(),
            unsigned(info.st_mode & 07777)};
}

} // namespace

struct FolderFile::Handle
{
    Descriptor file;
};

FolderFile::FolderFile(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
FolderFile::~FolderFile() = default;
FolderFile::FolderFile(FolderFile&&) noexcept = default;
FolderFile& FolderFile::operator=(FolderFile&&) noexcept = default;

Result<FolderEntry> FolderFile::entry() const
{
    struct stat info;
    if (::fstat(m_handle->file.number, &info) != 0)
        return Result<FolderEntry>::failure(lastErrorText());
    return entryFrom(info);
}

Result<std::size_t> FolderFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) const
{
    for (;;) {
        // pread reads at the offset without moving the descriptor's position; a read cut by a
        // signal (EINTR) is tried again.
        const ssize_t count = ::pread(m_handle->file.number, buffer, size, off_t(offset));
        if (count >= 0)
            return std::size_t(count);
        if (errno != EINTR)
            return Result<std::size_t>::failure(lastErrorText());
    }
}

struct FolderFiles::Handle
{
    Descriptor folder;
};

Result<FolderFiles> FolderFiles::open(const std::string& path)
{
    // O_DIRECTORY makes the open fail on anything but a folder; on failure the Descriptor holds -1
    // and closes nothing.
    auto handle =
        std::make_unique<Handle>(Handle{Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))});
    if (handle->folder.number < 0)
        return Result<FolderFiles>::failure(lastErrorText());
    return FolderFiles(std::move(handle));
}

FolderFiles::FolderFiles(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
FolderFiles::~FolderFiles() = default;
FolderFiles::FolderFiles(FolderFiles&&) noexcept = default;
FolderFiles& FolderFiles::operator=(FolderFiles&&) noexcept = default;

Result<std::optional<FolderEntry>> FolderFiles::entry(const std::string& name) const
{
    struct stat info;
    if (::fstatat(m_handle->folder.number, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return std::optional(entryFrom(info));
    // Only ENOENT means the name is absent; other errors are failures.
    if (errno == ENOENT)
        return std::optional<FolderEntry>();
    return Result<std::optional<FolderEntry>>::failure(lastErrorText());
}

Result<FolderFile> FolderFiles::openForReading(const std::string& name) const
{
    auto handle = std::make_unique<FolderFile::Handle>(FolderFile::Handle{
        Descriptor(::openat(m_handle->folder.number, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))});
    if (handle->file.number < 0)
        return Result<FolderFile>::failure(lastErrorText());
    return FolderFile(std::move(handle));
}

Result<> FolderFiles::writeFile(const std::string& name, std::string_view bytes) const
{
    // O_TRUNC reuses an existing file of the name, and the mode 0600, cut by the umask, applies
    // only when the file is created.
    const Descriptor file(::openat(m_handle->folder.number, name.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The && chain stops at the first failing step, so errno is still that step's when read; fsync
    // holds the return until the bytes are on disk.
    return lastErrorUnless(file.number >= 0 && writeAll(file.number, bytes.data(), bytes.size()) &&
                           ::fsync(file.number) == 0);
}

Result<> FolderFiles::addName(const std::string& existing, const std::string& added, bool& nameTaken) const
{
    const int folder = m_handle->folder.number;
    // Flags 0 keep linkat from following `existing`, so a link gets a second name itself; errno is
    // read at once, before anything can change it.
    const bool linked = ::linkat(folder, existing.c_str(), folder, added.c_str(), 0) == 0;
    nameTaken = !linked && errno == EEXIST;
    return lastErrorUnless(linked);
}

Result<> FolderFiles::rename(const std::string& from, const std::string& to) const
{
    const int folder = m_handle->folder.number;
    // Both names resolve against the same open folder; when they already name the same file,
    // renameat does nothing and succeeds, leaving `from` in place.
    return lastErrorUnless(::renameat(folder, from.c_str(), folder, to.c_str()) == 0);
}

Result<> FolderFiles::remove(const std::string& name) const
{
    return lastErrorUnless(::unlinkat(m_handle->folder.number, name.c_str(), 0) == 0 || errno == ENOENT);
}

// The C library changes a name's bits without following a link through /proc; where there is none, the file is opened
// without following a link, and its bits are changed through the descriptor.
Result<> FolderFiles::setPermissions(const std::string& name, unsigned permissions) const
{
    if (::fchmodat(m_handle->folder.number, name.c_str(), mode_t(permissions), AT_SYMLINK_NOFOLLOW) == 0)
        return Result<>::success();
    // Only EOPNOTSUPP, given when the name cannot be changed without following a link, moves on to
    // the descriptor way; any other error is reported.
    if (errno != EOPNOTSUPP)
        return Result<>::failure(lastErrorText());
    const Descriptor file(
        ::openat(m_handle->folder.number, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return lastErrorUnless(file.number >= 0 && ::fchmod(file.number, mode_t(permissions)) == 0);
}

Result<> FolderFiles::makeRunnableByOwner(const std::string& name) const
{
    // The current bits are read first, so only the owner's execute bit is added: 0644 becomes
    // 0744.
    const Result<std::optional<FolderEntry>> file = entry(name);
    if (!file)
        return Result<>::failure(file.reason());
    if (!*file)
        return Result<>::failure(std::strerror(ENOENT));
    return setPermissions(name, (*file)->permissions | S_IXUSR);
}

void FolderFiles::sync() const
{
    ::fsync(m_handle->folder.number);
}

unsigned newFilePermissions(bool program)
{
    // The mask can only be read by setting it; nothing else in this process creates files meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 a program gets 0755 and any other file 0644.
    return (program ? 0777 : 0666) & ~mask;
}

} // namespace corvella::platform
