#include "platform/system/ListFileWriter.h"

#include "platform/system/Errors.h"
#include "platform/system/FileFailurePosix.h"
#include "platform/system/FileIdentityPosix.h"
#include "platform/system/FileSystem.h"
#include "platform/system/HiddenWorkFiles.h"
#include "platform/system/WriteAllPosix.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvella::platform {

namespace {

// Raises `Error` for the failure errno tells now, once `cleanUp`, which may change errno, has run.
template <class Error, class CleanUp> [[noreturn]] void raiseAfter(CleanUp cleanUp, const std::string& path)
{
    const FileFailure failure = fileFailureFromErrno(errno);
    cleanUp();
    throw Error(path, failure);
}

// Why the file found under a list's name may not be replaced, or nothing. A file the user has marked read-only
// refuses to be replaced, as it does on Windows, even for root, who may write any file here.
std::optional<FileFailure> whyNotReplaceable(const struct stat& info, int folder, const std::string& name)
{
    if (S_ISDIR(info.st_mode))
        return fileFailureFromErrno(EISDIR);
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fileFailureFromErrno(EACCES);
    if (::faccessat(folder, name.c_str(), W_OK, 0) != 0)
        return fileFailureFromErrno(errno);
    return std::nullopt;
}

// A replaced list file may have been made private; the new one must not open it up. Only root may give a file to
// another owner, and others may set only groups of their own: the new file then stays the process's, as any file it
// writes, but a group it could not keep gets none of the replaced group's rights. A file system without owners and
// modes (FAT through FUSE) refuses to change them: the list goes in all the same where the new file grants nobody more
// than the replaced one did. False when the access cannot be kept.
bool keepAccessOf(const struct stat& replaced, int descriptor)
{
    struct stat made;
    if (::fstat(descriptor, &made) != 0)
        return false;
    mode_t mode = replaced.st_mode & 07777;
    const bool sameOwners = made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid;
    if (!sameOwners && ::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) != 0)
        mode &= ~(S_IRWXG | S_ISGID);
    // After fchown, which clears the set-user and set-group bits.
    if (::fchmod(descriptor, mode) == 0)
        return true;
    const bool noModes = errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM;
    return noModes && (made.st_mode & 07777 & ~mode) == 0;
}

// A file made without a name is named by descriptor, which takes a privilege, or through /proc: only where /proc is
// can every process count on naming it.
bool canNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Gives the file made without a name the name `name` in the folder; fails with EEXIST when that name is taken. Linking
// by descriptor needs a privilege most users lack (ENOENT without it); once refused, the link goes through /proc.
bool linkUnnamed(int descriptor, int folder, const std::string& name)
{
    static std::atomic<bool> byDescriptorRefused{false};
    if (!byDescriptorRefused.load(std::memory_order_relaxed)) {
        if (::linkat(descriptor, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != ENOENT)
            return false;
        byDescriptorRefused.store(true, std::memory_order_relaxed);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

ListFolder::ListFolder(const std::string& path)
    : m_descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), m_openError(m_descriptor < 0 ? errno : 0)
{
}

ListFolder::~ListFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

ListFileWriter::ListFileWriter(const ListFolder& folder, std::string finalPath)
    : m_finalPath(std::move(finalPath)), m_name(fileNamePart(m_finalPath)), m_folder(folder.m_descriptor),
      m_folderOpenError(folder.m_openError)
{
}

ListFileWriter::~ListFileWriter()
{
    drop();
}

void ListFileWriter::drop() noexcept
{
    if (m_descriptor < 0)
        return;
    ::close(std::exchange(m_descriptor, -1));
    if (!m_hiddenName.empty())
        ::unlinkat(m_folder, m_hiddenName.c_str(), 0);
}

// A list file is made without a name where the file system can (O_TMPFILE): a new list then takes its final name in
// one step, a link, where a named hidden file needs two, its creation and a rename; and a killed process leaves
// nothing behind. Elsewhere, and to replace a list, it has a hidden name.
void ListFileWriter::create()
{
    const std::lock_guard lock(m_creating);
    if (m_descriptor >= 0)
        return;
    if (m_folder < 0)
        throw CreateFileError(m_finalPath, fileFailureFromErrno(m_folderOpenError));
    m_hiddenName.clear();
    if (canNameUnnamedFiles()) {
        m_descriptor = ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descriptor >= 0)
            return;
    }
    createHidden();
}

void ListFileWriter::createHidden()
{
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_hiddenName = nextHiddenWorkFileName();
        m_descriptor = ::openat(m_folder, m_hiddenName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (m_descriptor < 0)
        throw CreateFileError(m_finalPath, fileFailureFromErrno(errno));
}

// A list that takes the place of another goes the way of a hidden name and a rename.
bool ListFileWriter::nameUnnamedHidden()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = nextHiddenWorkFileName();
        if (linkUnnamed(m_descriptor, m_folder, name)) {
            m_hiddenName = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void ListFileWriter::writeAt(std::uint64_t offset, const char* data, std::size_t size)
{
    create();
    if (!writeAllAt(m_descriptor, offset, data, size))
        throw WriteError(m_finalPath, fileFailureFromErrno(errno));
}

void ListFileWriter::commit(const ReplaceCheck& checkReplaced)
{
    create();
    if (m_hiddenName.empty()) {
        if (linkUnnamed(m_descriptor, m_folder, m_name)) {
            if (::close(std::exchange(m_descriptor, -1)) != 0)
                raiseAfter<WriteError>([&] { ::unlinkat(m_folder, m_name.c_str(), 0); }, m_finalPath);
            return;
        }
        if (errno != EEXIST || !nameUnnamedHidden())
            raiseAfter<CreateFileError>([&] { drop(); }, m_finalPath);
    }
    // One look at the final name serves both checks, made just before the rename.
    struct stat replaced;
    if (::fstatat(m_folder, m_name.c_str(), &replaced, 0) == 0) {
        try {
            if (const auto failure = whyNotReplaceable(replaced, m_folder, m_name))
                throw CreateFileError(m_finalPath, *failure);
            checkReplaced(identityFrom(replaced));
        } catch (...) {
            drop();
            throw;
        }
        if (!keepAccessOf(replaced, m_descriptor))
            raiseAfter<CreateFileError>([&] { drop(); }, m_finalPath);
    }
    const int descriptor = std::exchange(m_descriptor, -1);
    const auto removeHidden = [&] { ::unlinkat(m_folder, m_hiddenName.c_str(), 0); };
    if (::close(descriptor) != 0)
        raiseAfter<WriteError>(removeHidden, m_finalPath);
    if (::renameat(m_folder, m_hiddenName.c_str(), m_folder, m_name.c_str()) != 0)
        raiseAfter<CreateFileError>(removeHidden, m_finalPath);
}

} // namespace corvella::platform
