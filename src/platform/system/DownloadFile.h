#pragma once

#include "platform/system/Result.h"

#include <cstddef>
#include <string>

namespace corvella::platform {

// The file a download is stored in. Whatever was at its path before is removed, and the new file is created without
// following a link: a link planted at the path, even between the removal and the creation, cannot make the download
// write into another file.
class DownloadFile
{
public:
    DownloadFile() = default;
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // `userOnly` gives the file read and write permission for its owner alone.
    Result create(const std::string& path, bool userOnly);
    Result write(const char* data, std::size_t size);
    // Closes the complete file, which stays.
    Result close();
    // Closes and removes a file that will not be complete; nothing when none is open.
    void discard() noexcept;

    bool isOpen() const { return m_descriptor >= 0; }

private:
    std::string m_path;
    int m_descriptor = -1;
};

// Removes a file or link at `path` without following it; a path where nothing is counts as removed.
Result removeFileAt(const std::string& path);

} // namespace corvella::platform
