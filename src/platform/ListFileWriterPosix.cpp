/*
 * POSIX side of the list file writer. The first write or commit calls create, which refuses
 * read-only targets and opens a new hidden file with O_EXCL. write loops until every byte is out,
 * and commit closes the file and renames it onto the final name. A descriptor of zero or more
 * marks an open, uncommitted file that the destructor removes.
 */
#include "platform/ListFileWriter.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::platform {

namespace {

// A file the user has marked read-only refuses to be replaced, as it does on Windows, even for root, who may
// write any file here.
bool isReadOnlyFile(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // A folder at the final path also counts as read-only, so create refuses it.
    return S_ISDIR(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.c_str(), W_OK) != 0;
}

// The hidden name is short whatever the final one: a final name near the file system's limit must still work.
std::string hiddenPathBeside(const std::string& finalPath)
{
    static std::atomic<unsigned> serial{0};
    // The process id, a random seed per run and a running serial keep hidden names apart between
    // processes and between writers in one process.
    static const unsigned seed = std::random_device{}();
    const auto slash = finalPath.find_last_of(kPathSeparator);
    const std::string folder = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
    return folder + ".corvella-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
           std::to_string(serial++) + ".tmp";
}

} // namespace

ListFileWriter::ListFileWriter(std::string finalPath) : m_finalPath(std::move(finalPath)) {}

ListFileWriter::~ListFileWriter()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        ::unlink(m_hiddenPath.c_str());
    }
}

void ListFileWriter::create()
{
    if (isReadOnlyFile(m_finalPath))
        throw CreateFileError(m_finalPath);
    // Only a name clash or an interrupted open is retried, at most 100 times; any other error
    // stops the loop at once.
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_hiddenPath = hiddenPathBeside(m_finalPath);
        m_descriptor = ::open(m_hiddenPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (m_descriptor < 0)
        throw CreateFileError(m_finalPath);
}

void ListFileWriter::write(const char* data, std::size_t size)
{
    if (m_descriptor < 0)
        create();
    while (size > 0) {
        const ssize_t written = ::write(m_descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw WriteError();
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void ListFileWriter::commit()
{
    if (m_descriptor < 0)
        create();
    const int descriptor = m_descriptor;
    // The descriptor is cleared before close, so the destructor never closes or unlinks the file a
    // second time, whatever happens next.
    m_descriptor = -1;
    if (::close(descriptor) != 0) {
        ::unlink(m_hiddenPath.c_str());
        throw WriteError();
    }
    // rename replaces an existing list file in one step, so readers see either the old file or the
    // new one, never part of one.
    if (::rename(m_hiddenPath.c_str(), m_finalPath.c_str()) != 0) {
        ::unlink(m_hiddenPath.c_str());
        throw CreateFileError(m_finalPath);
    }
}

} // namespace corvella::platform
