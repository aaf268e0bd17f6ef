#include "update/info/SignedInfoFile.h"

#include "update/info/InfoFile.h"

namespace corvella {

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
    const QByteArray expires = info.value("expires");
    if (expires.isEmpty())
        return std::nullopt;
    const std::optional<QDate> lastDay = readInfoFileDate(expires);
    if (!lastDay || *lastDay < today)
        return InfoFileRefusal::expired;
    return std::nullopt;
}

} // namespace corvella
