#include "protect/UpdateSignature.h"

#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pubkey.h>

#include <vector>

namespace corvella {

namespace {

// The order L of the Ed25519 base point, 2^252 + 27742317777372353535851937790883648493, little-endian.
constexpr unsigned char kGroupOrder[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                           0xa2, 0xde, 0xf9, 0xde, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};

// Whether the signature's second half S, a little-endian number, is below L. RFC 8032 (5.1.7) rejects any other S:
// S + L verifies as S does, so without this one file would have two signatures.
bool isReducedScalar(std::string_view s)
{
    for (std::size_t i = 32; i-- > 0;) {
        const auto byte = static_cast<unsigned char>(s[i]);
        if (byte != kGroupOrder[i])
            return byte < kGroupOrder[i];
    }
    return false;
}

} // namespace

bool isValidSignature(std::string_view publicKey, std::string_view message, std::string_view signature)
{
    if (publicKey.size() != kUpdatePublicKeySize || signature.size() != kUpdateSignatureSize)
        return false;
    if (!isReducedScalar(signature.substr(32)))
        return false;
    try {
        const Botan::Ed25519_PublicKey key(
            std::vector<uint8_t>(publicKey.begin(), publicKey.end()));
        Botan::PK_Verifier verifier(key, "Pure");
        return verifier.verify_message(reinterpret_cast<const uint8_t*>(message.data()), message.size(),
                                       reinterpret_cast<const uint8_t*>(signature.data()), signature.size());
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> decodeStandardBase64(std::string_view text)
{
    // Botan skips blanks and line breaks inside Base64; a signature line holds none.
    if (text.size() % 4 != 0 || text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                       "0123456789+/=") != std::string_view::npos)
        return std::nullopt;
    try {
        const Botan::secure_vector<uint8_t> bytes = Botan::base64_decode(text.data(), text.size(), false);
        std::string decoded(bytes.begin(), bytes.end());
        // Only the one canonical text stands for these bytes.
        if (encodeStandardBase64(decoded) != text)
            return std::nullopt;
        return decoded;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string encodeStandardBase64(std::string_view bytes)
{
    return Botan::base64_encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::string> decodeUpdatePublicKey(std::string_view base64)
{
    std::optional<std::string> key = decodeStandardBase64(base64);
    if (!key || key->size() != kUpdatePublicKeySize)
        return std::nullopt;
    return key;
}

} // namespace corvella
