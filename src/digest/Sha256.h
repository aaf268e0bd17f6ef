#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// SHA-256, which the update engine checks downloads with and the upgrader checks them again with before it puts them
// in place. Botan computes it where the program has Botan; on Windows the system's cryptography (BCrypt) does, so that
// the upgrader needs no library beside it. No Qt.
namespace corvella {

// The SHA-256 of bytes given piece by piece, as they arrive.
class Sha256Stream
{
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(Sha256Stream&&) noexcept;
    Sha256Stream& operator=(Sha256Stream&&) noexcept;

    void add(std::string_view bytes);
    // The digest of everything added since the stream began or was last finished, in lower-case hex.
    std::string finishHex();

private:
    static constexpr std::size_t kDigestSize = 32;
    // The digest's bytes; the stream then begins anew.
    std::array<unsigned char, kDigestSize> finish();

    struct State;
    std::unique_ptr<State> m_state;
};

// The SHA-256 of the file's bytes in lower-case hex, read in blocks; nothing when it cannot be read. The path is
// UTF-8 on Windows.
std::optional<std::string> sha256HexOfFile(const std::string& path);

} // namespace corvella
