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

    // The signature with the group order L added to its second half S, the number RFC 8032 makes the verifier check:
    // S + L still fits its 32 bytes and satisfies the curve's equation as S does, and only the check S < L refuses it.
    static QByteArray withOrderAdded(const QByteArray& signature)
    {
        static constexpr unsigned char order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                                    0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                                    0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
        QByteArray result = signature;
        unsigned carry = 0;
        for (int i = 0; i < 32; ++i) {
            const unsigned sum = static_cast<unsigned char>(result[32 + i]) + order[i] + carry;
            result[32 + i] = static_cast<char>(sum & 0xff);
            carry = sum >> 8;
        }
        return result;
    }
    // A signed info file whose signature line carries withOrderAdded of its signature.
    static QByteArray withOrderAddedToSignatureLine(const QByteArray& info)
    {
        const qsizetype start = info.lastIndexOf("#sig=") + 5;
        const qsizetype end = info.indexOf('\r', start);
        const QByteArray signature = QByteArray::fromBase64(info.mid(start, end - start));
        return info.left(start) + withOrderAdded(signature).toBase64() + info.mid(end);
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
