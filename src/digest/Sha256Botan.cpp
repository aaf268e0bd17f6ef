/*
 * Computes the stream's SHA-256 with a Botan hash object kept in the stream's state. Botan's final
 * both writes the digest and resets the object, so the same object begins the next message without
 * being made again.
 */
#include "digest/Sha256.h"

#include <botan/hash.h>

namespace corvella {

struct Sha256Stream::State
{
    std::unique_ptr<Botan::HashFunction> hash = Botan::HashFunction::create_or_throw("SHA-256");
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {}
Sha256Stream::~Sha256Stream() = default;
Sha256Stream::Sha256Stream(Sha256Stream&&) noexcept = default;
Sha256Stream& Sha256Stream::operator=(Sha256Stream&&) noexcept = default;

void Sha256Stream::add(std::string_view bytes)
{
    m_state->hash->update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::array<unsigned char, Sha256Stream::kDigestSize> Sha256Stream::finish()
{
    std::array<unsigned char, kDigestSize> digest;
    m_state->hash->final(digest.data());
    return digest;
}

} // namespace corvella
