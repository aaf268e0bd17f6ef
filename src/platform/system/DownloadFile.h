#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace corvella::platform {

// The file a download is stored in. Whatever was at its path before is removed, and the new file is created without
// following a link: a link planted at the path, even between the removal and the creation, cannot make the download
// write into another file. The failing calls return the system's message for the reason.
class DownloadFile
{
public:
    DownloadFile() = default;
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // `userOnly` gives the file read and write permission for its owner alone. Nothing when the file was created.
    std::optional<std::string> create(const std::string& path, bool userOnly);
    std::optional<std::string> write(const char* data, std::size_t size);
    // Closes the complete file, which stays.
    std::optional<std::string> close();
    // Closes and removes a file that will not be complete; nothing when none is open.
    void discard() noexcept;

    bool isOpen() const { return m_descriptor >= 0; }

private:
    std::string m_path;
    int m_descriptor = -1;
};

// Removes a file or link at `path` without following it; a path where nothing is counts as removed.
std::optional<std::string> removeFileAt(const std::string& path);

} // namespace corvella::platform
