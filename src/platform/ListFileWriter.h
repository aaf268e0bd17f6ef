#pragma once

#include <cstddef>
#include <string>

namespace corvella::platform {

// Writes one list file so that its final name never shows a half-written file: the bytes go to a fresh hidden
// file beside the final name, which takes the final name only in commit(). An uncommitted writer removes its
// hidden file when destroyed (error, cancel). A killed process may leave a hidden ".corvella-*" file behind,
// never a partial list file.
class ListFileWriter
{
public:
    // Creates nothing yet; the first write() or commit() creates the hidden file.
    explicit ListFileWriter(std::string finalPath);
    ~ListFileWriter();
    ListFileWriter(const ListFileWriter&) = delete;
    ListFileWriter& operator=(const ListFileWriter&) = delete;

    // Raises CreateFileError with the final name when the file cannot be created, WriteError when a write falls
    // short.
    void write(const char* data, std::size_t size);
    void commit();

private:
    void create();

    std::string m_finalPath;
    std::string m_hiddenPath;
    int m_descriptor = -1;
};

} // namespace corvella::platform
