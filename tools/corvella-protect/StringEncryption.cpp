/*
 * Encrypts plain text with the cipher protectionCipher supplies and writes the result out as
 * Base64.
 */
#include "corvella-protect/StringEncryption.h"

#include "protect/StringProtection.h"

#include <botan/base64.h>

#include <cstdint>

namespace corvella {

std::string protectString(const std::string& plain)
{
    const auto cipher = protectionCipher(Botan::ENCRYPTION);
    Botan::secure_vector<std::uint8_t> bytes(plain.begin(), plain.end());
    // finish encrypts the whole buffer in place in a single call.
    cipher->finish(bytes);
    return Botan::base64_encode(bytes);
}

} // namespace corvella
