/*
 * Gives a fuzz process a private temporary folder and whole-file write and read helpers. The tests
 * keep the folder as a function-local static, so it is made on first use and removed at normal
 * exit. writeFile aborts on failure, while readFile returns what it could read, which is empty if
 * the file will not open.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// A folder of the fuzz process's own under the temporary folder, removed when the process ends normally.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvella-fuzz-XXXXXX").string();
        // mkdtemp rewrites the six X characters in place, which is why the pattern is a mutable
        // string passed by its data.
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern;
    }
    ~TempFolder()
    {
        // Errors are ignored because a destructor running at exit has nowhere to report them.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file.flush()) {
        std::perror(path.c_str());
        std::abort();
    }
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
