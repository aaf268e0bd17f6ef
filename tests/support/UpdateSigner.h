#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pubkey.h>

// A distributor's key pair of the test's own, signing info files as the program expects them: the last line
// "#sig=" and the Base64 of the Ed25519 signature of every byte before its "#".
class UpdateSigner
{
public:
    UpdateSigner() : m_key(m_rng) {}

    // The raw 32 bytes.
    QByteArray publicKey() const
    {
        const std::vector<uint8_t> key = m_key.get_public_key();
        return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
    }

    QByteArray signedInfo(const QByteArray& text)
    {
        Botan::PK_Signer signer(m_key, m_rng, "Pure");
        const std::vector<uint8_t> signature =
            signer.sign_message(reinterpret_cast<const uint8_t*>(text.constData()), std::size_t(text.size()), m_rng);
        return text + "#sig=" + QByteArray::fromStdString(Botan::base64_encode(signature)) + "\r\n";
    }

    // The digest entry of a file for the key that names it.
    static QByteArray digestEntry(const QByteArray& key, const QByteArray& bytes)
    {
        return "#sha256_" + key + "=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "\r\n";
    }
    // The size entry of a file for the key that names it.
    static QByteArray sizeEntry(const QByteArray& key, const QByteArray& bytes)
    {
        return "#size_" + key + "=" + QByteArray::number(bytes.size()) + "\r\n";
    }
    // Both entries a signed update carries for each file.
    static QByteArray proofEntries(const QByteArray& key, const QByteArray& bytes)
    {
        return digestEntry(key, bytes) + sizeEntry(key, bytes);
    }

private:
    Botan::AutoSeeded_RNG m_rng;
    Botan::Ed25519_PrivateKey m_key;
};
