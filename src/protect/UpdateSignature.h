#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The proofs an update carries that its distributor published it: an Ed25519 signature (RFC 8032) of its info file;
// the SHA-256 of each of its files is digest/Sha256.h's. Botan does the cryptography; nothing of it shows here. No Qt.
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

} // namespace corvella
