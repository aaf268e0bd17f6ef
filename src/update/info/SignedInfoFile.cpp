/*
 * Checks a signed info file and reports the first reason to refuse it, in a fixed order: no
 * signature, a signature that fails against the key, no product or another product, then an
 * expired date. A file that passes every check yields no refusal.
 */
#include "update/info/SignedInfoFile.h"

#include "update/info/InfoFile.h"

namespace corvella {

bool isExpiredInfoFile(const InfoFileValues& info, const QDate& today)
{
    const QByteArray expires = info.value("expires");
    if (expires.isEmpty())
        return false;
    const std::optional<QDate> lastDay = readInfoFileDate(expires);
    // A date that cannot be read counts as expired. The last day itself still passes; only a date
    // before today fails.
    return !lastDay || *lastDay < today;
}

std::optional<InfoFileRefusal> signedInfoFileRefusal(const InfoFileValues& info, const QByteArray& publicKey,
                                                     const QString& product, const QDate& today)
{
    if (!readInfoFileSignature(info.text()))
        return InfoFileRefusal::noSignature;
    if (!isSignedInfoFile(info.text(), publicKey))
        return InfoFileRefusal::badSignature;
    const QByteArray signedProduct = info.value("product");
    if (signedProduct.isEmpty())
        return InfoFileRefusal::noProduct;
    if (QString::fromUtf8(signedProduct).compare(product, Qt::CaseInsensitive) != 0)
        return InfoFileRefusal::otherProduct;
    if (isExpiredInfoFile(info, today))
        return InfoFileRefusal::expired;
    return std::nullopt;
}

} // namespace corvella
