#pragma once

#include <botan/cipher_mode.h>

#include <memory>
#include <string>

namespace corvella {

// A protected text is the Base64 of the Blowfish CFB-8 encryption of a plain value. The cipher key is the SHA-1
// digest of the key string, the IV the encryption of eight 0xFF bytes under that key, so one plain value always
// gives the same protected text and no IV, length or checksum travels with it.

// The plain value, exactly as many bytes as the text decodes to (0 bytes included). Never throws: a text that
// cannot be decrypted gives the empty string. Keeps no state, so any thread may call it at any time.
std::string DecryptString(const std::string& protectedText);

// The cipher of protected texts, keyed and started, in either direction.
std::unique_ptr<Botan::Cipher_Mode> protectionCipher(Botan::Cipher_Dir direction);

} // namespace corvella
