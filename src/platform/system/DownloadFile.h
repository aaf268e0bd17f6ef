#pragma once

#include "platform/system/Result.h"

#include <cstddef>
#include <string>

namespace corvella::platform {

// The file a download is stored in. It is created new, never in place of anything at its path, and without following
// a link: a file or link already there, whoever put it there, makes the creation fail and stays as it is.
class DownloadFile
{
public:
    DownloadFile() = default;
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // `userOnly` gives the file read and write permission for its owner alone.
    Result<> create(const std::string& path, bool userOnly);
    Result<> write(const char* data, std::size_t size);
    // Closes the complete file, which stays.
    Result<> close();
    // Closes and removes a file that will not be complete; nothing when none is open.
    void discard() noexcept;

    bool isOpen() const { return m_descriptor >= 0; }

private:
    std::string m_path;
    int m_descriptor = -1;
};

// Gives the finished download at `from` the name `to` in one step: `to` never names a part of a file. Never in place
// of anything already at `to`, whoever put it there: that stays, and the rename fails with `nameTaken` set.
Result<> renameDownload(const std::string& from, const std::string& to, bool& nameTaken);

// Removes a file or link at `path` without following it; a path where nothing is counts as removed.
Result<> removeFileAt(const std::string& path);

} // namespace corvella::platform
