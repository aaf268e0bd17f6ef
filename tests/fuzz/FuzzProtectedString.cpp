// The decryption of a protected text: never throws, and the plain value it gives encrypts back to exactly the bytes
// the text decodes to (CFB-8 with a fixed IV is one-to-one, so nothing is lost or added).
#include "FuzzCheck.h"
#include "protect/Base64Decode.h"
#include "protect/StringProtection.h"

#include <botan/cipher_mode.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string plain = corvella::DecryptString(text);
    const std::string encrypted = corvella::Base64Decode(text);
    FUZZ_CHECK(plain.size() == encrypted.size());

    const auto cipher = corvella::protectionCipher(Botan::ENCRYPTION);
    Botan::secure_vector<std::uint8_t> buffer(plain.begin(), plain.end());
    cipher->finish(buffer);
    FUZZ_CHECK(std::string(buffer.begin(), buffer.end()) == encrypted);
    return 0;
}
