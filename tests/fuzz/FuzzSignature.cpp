// The update's proofs: strict Base64 takes only the one canonical text of any bytes, only the distributor's own
// signature of the signed text verifies (no changed byte of either, no second signature), and a digest taken piece by
// piece is the digest of the whole.
#include "FuzzCheck.h"
#include "SigningKey.h"
#include "digest/Sha256.h"
#include "protect/UpdateSignature.h"

#include <botan/hash.h>
#include <botan/hex.h>

#include <cstdint>
#include <string>

using namespace corvella;

namespace {

const std::string kSignedText = "#version=2.0.0.0\r\n#url=https://u.example/corvella.uTMP\r\n#product=corvella\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SigningKey key;
    static const std::string publicKey = key.publicKey();
    static const std::string signature = key.sign(kSignedText);
    const std::string input(reinterpret_cast<const char*>(data), size);

    if (const auto bytes = decodeStandardBase64(input))
        FUZZ_CHECK(encodeStandardBase64(*bytes) == input);
    FUZZ_CHECK(decodeStandardBase64(encodeStandardBase64(input)) == input);
    if (const auto keyBytes = decodeUpdatePublicKey(input))
        FUZZ_CHECK(keyBytes->size() == kUpdatePublicKeySize);

    // The input as a signature followed by the text it signs.
    const std::string candidate = input.substr(0, kUpdateSignatureSize);
    const std::string message = input.size() > kUpdateSignatureSize ? input.substr(kUpdateSignatureSize) : "";
    FUZZ_CHECK(isValidSignature(publicKey, message, candidate) == (candidate == signature && message == kSignedText));
    // The input as the bytes changed in the signed text or its signature.
    std::string changedText = kSignedText;
    std::string changedSignature = signature;
    for (std::size_t i = 0; i < input.size(); ++i) {
        std::string& target = i % 2 == 0 ? changedText : changedSignature;
        target[i / 2 % target.size()] ^= input[i];
    }
    FUZZ_CHECK(isValidSignature(publicKey, changedText, changedSignature) ==
               (changedText == kSignedText && changedSignature == signature));

    Sha256Stream pieces;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t length = std::min<std::size_t>(input.size() - at, static_cast<unsigned char>(input[at]) + 1);
        pieces.add(std::string_view(input).substr(at, length));
        at += length;
    }
    const auto whole = Botan::HashFunction::create_or_throw("SHA-256");
    FUZZ_CHECK(pieces.finishHex() == Botan::hex_encode(whole->process(input), false));
    return 0;
}
