#pragma once

#include "update/info/InfoFileValues.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

namespace corvella {

// Why a program with an update key refuses an info file; it then counts as one the program cannot verify.
enum class InfoFileRefusal {
    // No "#sig=" last line.
    noSignature,
    // Signed with another key, or changed since.
    badSignature,
    // No "#product=": the file could be served to any product of the distributor's.
    noProduct,
    // Signed for another of the distributor's products.
    otherProduct,
    // Its "#expires=" date has passed or cannot be read: a copy frozen on a mirror cannot hold back an update for ever.
    expired,
};

// Whether the info file's "#expires=" date lies before `today` or cannot be read; never without the entry.
bool isExpiredInfoFile(const InfoFileValues& info, const QDate& today);

// Nothing when the program with the Ed25519 key `publicKey` (32 raw bytes), looked up by its title `product`, takes
// the info file on `today`: signed with that key, with a "#product=" naming `product` without regard to case, and
// with no "#expires=" or one not before `today`.
std::optional<InfoFileRefusal> signedInfoFileRefusal(const InfoFileValues& info, const QByteArray& publicKey,
                                                     const QString& product, const QDate& today);

} // namespace corvella
