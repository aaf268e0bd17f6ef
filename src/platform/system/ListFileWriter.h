#pragma once

#include "platform/system/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace corvella::platform {

// The folder list files are written in, opened once: each list file is then made, looked at and renamed by its name
// alone, without the system walking the folder's path again for each of those steps. A folder that cannot be
// opened fails the creation of every list file in it.
class ListFolder
{
public:
    explicit ListFolder(const std::string& path);
    ~ListFolder();
    ListFolder(const ListFolder&) = delete;
    ListFolder& operator=(const ListFolder&) = delete;

private:
    friend class ListFileWriter;
#ifdef _WIN32
    // Windows names files by their whole path; the folder is opened with each of them.
    std::string m_path;
#else
    int m_descriptor;
    // Why the folder could not be opened, for the list files that then cannot be created.
    int m_openError;
#endif
};

// Writes one list file so that its final name never shows a half-written file: the bytes go to a fresh file beside
// the final name, without a name where the file system allows it and hidden otherwise, which takes the final name
// only in commit(). An uncommitted writer removes its file when destroyed (error, cancel). A killed process may leave
// a hidden ".corvella-*" file behind, never a partial list file; removeAbandonedWorkFiles() (HiddenWorkFiles.h)
// clears those away.
class ListFileWriter
{
public:
    // Creates nothing yet; the first write() or commit() creates the file. `finalPath` names a file in
    // `folder`, which must outlive the writer.
    ListFileWriter(const ListFolder& folder, std::string finalPath);
    ~ListFileWriter();
    ListFileWriter(const ListFileWriter&) = delete;
    ListFileWriter& operator=(const ListFileWriter&) = delete;

    // Writes `size` bytes at `offset` in the file, creating it first if need be; several threads may write at once.
    // Raises CreateFileError with the final name when the file cannot be created, WriteError when a write falls
    // short; either carries the system's reason.
    void writeAt(std::uint64_t offset, const char* data, std::size_t size);

    // Called with the file the final name leads to (after links) when commit() finds one there; raising from it
    // keeps that file as it is.
    using ReplaceCheck = std::function<void(const FileIdentity& replaced)>;

    // Gives the file its final name. A read-only file or a folder found there is not replaced (CreateFileError, its
    // fault AccessDenied or FolderInTheWay); any other is first shown to `checkReplaced`; when either raises, the
    // hidden file is dropped and the error goes on. A replaced file passes its permission bits on to the new one, and
    // its owner and group as far as the process may set them; a new file gets the default permissions. Raises
    // CreateFileError or WriteError as write() does.
    void commit(const ReplaceCheck& checkReplaced);

    const std::string& finalPath() const { return m_finalPath; }

private:
    void create();
    void drop() noexcept;

    std::string m_finalPath;
    std::string m_name;
    std::string m_hiddenName;
    // Taken while the file is created, so that of two threads writing at once one creates it.
    std::mutex m_creating;
#ifdef _WIN32
    const std::string& m_folder;
    void* m_file;
#else
    void createHidden();
    bool nameUnnamedHidden();

    const int m_folder;
    const int m_folderOpenError;
    int m_descriptor = -1;
#endif
};

} // namespace corvella::platform
