#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Botan {
class HashFunction;
}

// The proofs an update carries that its distributor published it: an Ed25519 signature (RFC 8032) of its info file
// and the SHA-256 of each of its files. Botan does the cryptography; nothing of it shows here. No Qt.
namespace corvella {

inline constexpr std::size_t kUpdatePublicKeySize = 32;
inline constexpr std::size_t kUpdateSignatureSize = 64;

// True when `signature` is the Ed25519 signature of `message` under the raw 32-byte `publicKey`.
bool isValidSignature(std::string_view publicKey, std::string_view message, std::string_view signature);

// The bytes of standard Base64 text (padding required, nothing else allowed); nothing for any other text.
std::optional<std::string> decodeStandardBase64(std::string_view text);
std::string encodeStandardBase64(std::string_view bytes);

// The raw 32 bytes of an Ed25519 public key written in standard Base64; nothing for any other text.
std::optional<std::string> decodeUpdatePublicKey(std::string_view base64);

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
    std::unique_ptr<Botan::HashFunction> m_hash;
};

// The SHA-256 of the file's bytes in lower-case hex, read in blocks; nothing when it cannot be read.
std::optional<std::string> sha256HexOfFile(const std::string& path);

} // namespace corvella
