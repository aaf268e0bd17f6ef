/*
 * Computes the stream's SHA-256 with the Windows BCrypt API. The state opens the SHA-256 provider
 * once and keeps one hash object on it. add feeds bytes to that object in pieces, and finish takes
 * the digest, destroys the object and creates the next one, so the stream can be used again. Every
 * failing call throws std::runtime_error naming its step.
 */
#include "digest/Sha256.h"

#include <algorithm>
#include <stdexcept>
#include <windows.h>

#include <bcrypt.h>

namespace corvella {

namespace {

void check(NTSTATUS status, const char* what)
{
    // Negative NTSTATUS values are errors; success and informational codes pass.
    if (status < 0)
        throw std::runtime_error(std::string("SHA-256: ") + what + " failed");
}

} // namespace

// Windows 7 has no reusable hash objects: finishing one ends it, and the stream makes the next.
struct Sha256Stream::State
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;

    State()
    {
        check(::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0), "opening the algorithm");
        begin();
    }
    ~State()
    {
        if (hash)
            ::BCryptDestroyHash(hash);
        ::BCryptCloseAlgorithmProvider(algorithm, 0);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void begin() { check(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0), "beginning a hash"); }
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {}
Sha256Stream::~Sha256Stream() = default;
Sha256Stream::Sha256Stream(Sha256Stream&&) noexcept = default;
Sha256Stream& Sha256Stream::operator=(Sha256Stream&&) noexcept = default;

void Sha256Stream::add(std::string_view bytes)
{
    // BCryptHashData takes at most 4 GiB at once.
    while (!bytes.empty()) {
        // Each piece is at most 1 GiB, so its length fits a ULONG; 3 GiB of input takes three
        // calls.
        const auto piece = static_cast<ULONG>(std::min<std::size_t>(bytes.size(), 1u << 30));
        check(::BCryptHashData(m_state->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())), piece, 0),
              "hashing");
        bytes.remove_prefix(piece);
    }
}

std::array<unsigned char, Sha256Stream::kDigestSize> Sha256Stream::finish()
{
    std::array<unsigned char, kDigestSize> digest;
    const NTSTATUS status = ::BCryptFinishHash(m_state->hash, digest.data(), ULONG(digest.size()), 0);
    ::BCryptDestroyHash(m_state->hash);
    m_state->hash = nullptr;
    check(status, "finishing a hash");
    m_state->begin();
    return digest;
}

} // namespace corvella
