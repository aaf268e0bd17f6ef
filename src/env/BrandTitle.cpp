/*
 * Sets the application title to the brand title chosen at build time: BrandIndex picks one stored
 * encrypted title, which is decrypted and read as UTF-8.
 */
#include "env/BrandTitle.h"

#include "config/BuildConfig.h"

#include "platform/core/ApplicationTitle.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringProtection.h"

#include <QString>

namespace corvella {

const std::uint8_t BrandIndex = build_config::BrandIndex;

void ApplyBrandTitle()
{
    const std::string brandTitle = DecryptString(protected_strings::BrandTitles.at(BrandIndex));
    platform::setApplicationTitle(QString::fromUtf8(brandTitle));
}

} // namespace corvella
