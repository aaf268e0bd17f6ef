#include "BrandTitle.h"

#include "ApplicationTitle.h"
#include "ProtectedStrings.h"
#include "StringProtection.h"

#include <QString>

namespace corvella {

const std::uint8_t BrandIndex = CORVELLA_BRAND_INDEX;

void ApplyBrandTitle()
{
    const std::string brandTitle = DecryptString(protected_strings::BrandTitles.at(BrandIndex));
    platform::setApplicationTitle(QString::fromUtf8(brandTitle));
}

} // namespace corvella
