#pragma once

#include <botan/ed25519.h>
#include <botan/pubkey.h>
#include <botan/rng.h>

#include <string>
#include <string_view>

// A distributor's key made from a fixed seed, so that every run of a fuzz target checks the same signed texts.
class SigningKey
{
public:
    SigningKey() : m_key(Botan::secure_vector<std::uint8_t>(32, 0x5a)) {}

    std::string publicKey() const
    {
        const std::vector<std::uint8_t> key = m_key.get_public_key();
        return std::string(key.begin(), key.end());
    }

    // Ed25519 signs deterministically: one message, one signature.
    std::string sign(std::string_view message) const
    {
        Botan::Null_RNG rng;
        Botan::PK_Signer signer(m_key, rng, "Pure");
        const std::vector<std::uint8_t> signature =
            signer.sign_message(reinterpret_cast<const std::uint8_t*>(message.data()), message.size(), rng);
        return std::string(signature.begin(), signature.end());
    }

private:
    Botan::Ed25519_PrivateKey m_key;
};
