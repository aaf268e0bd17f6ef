#include "digest/Sha256.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace corvella {

std::string Sha256Stream::finishHex()
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : finish()) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> sha256HexOfFile(const std::string& path)
{
    // A path made from UTF-8 text: a plain std::string would be read in the ANSI code page on Windows.
    std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!file)
        return std::nullopt;
    Sha256Stream hash;
    std::vector<char> block(64 * 1024);
    while (file.read(block.data(), std::streamsize(block.size())) || file.gcount() > 0)
        hash.add(std::string_view(block.data(), std::size_t(file.gcount())));
    if (file.bad())
        return std::nullopt;
    return hash.finishHex();
}

} // namespace corvella
