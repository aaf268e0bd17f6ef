/*
 * Creates, writes and removes download files through POSIX calls. The descriptor, -1 when none is
 * open, is the only open state: create sets it, and close or discard give it up. Discard removes
 * the file, and close keeps it unless closing fails. Errors become failures carrying the errno's
 * text.
 */
#include "platform/system/DownloadFile.h"

#include "platform/system/WriteAllPosix.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace corvella::platform {

namespace {

Result<> systemFailure(int error)
{
    return Result<>::failure(std::generic_category().message(error));
}

} // namespace

Result<> removeFileAt(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return systemFailure(errno);
    return Result<>::success();
}

Result<> renameDownload(const std::string& from, const std::string& to, bool& nameTaken)
{
    nameTaken = false;
    // RENAME_NOREPLACE fails with EEXIST when anything is at `to`.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Result<>::success();
    // A file system that cannot refuse to replace in a rename still refuses to link over a name.
    if (errno == EINVAL || errno == ENOSYS) {
        // Linking fails with EEXIST on a taken name; once linked, the old name is removed, and a
        // failure there is ignored.
        if (::link(from.c_str(), to.c_str()) == 0) {
            std::ignore = removeFileAt(from);
            return Result<>::success();
        }
    }
    nameTaken = errno == EEXIST;
    return systemFailure(errno);
}

DownloadFile::~DownloadFile()
{
    discard();
}

Result<> DownloadFile::create(const std::string& path, bool userOnly)
{
    discard();
    const mode_t mode = userOnly ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    int descriptor;
    // Retried when a signal interrupts the open; any other error is returned.
    do {
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return systemFailure(errno);
    m_path = path;
    m_descriptor = descriptor;
    return Result<>::success();
}

Result<> DownloadFile::write(const char* data, std::size_t size)
{
    if (!writeAll(m_descriptor, data, size))
        return systemFailure(errno);
    return Result<>::success();
}

Result<> DownloadFile::close()
{
    // The descriptor is given up before closing, so after a failed close discard finds nothing
    // open and does not close it again.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(m_path.c_str());
        return systemFailure(error);
    }
    return Result<>::success();
}

void DownloadFile::discard() noexcept
{
    if (m_descriptor < 0)
        return;
    ::close(std::exchange(m_descriptor, -1));
    ::unlink(m_path.c_str());
}

} // namespace corvella::platform
