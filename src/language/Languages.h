#pragma once

#include <QLocale>

namespace corvella {

// The languages the program speaks, numbered as their blocks in the update check's message table; the program's own
// texts come in the same ones. wlAuto follows the system's language.
enum TauAutoUpgraderLanguage {
    wlAuto,
    wlEnglish,
    wlRussian,
    wlGerman,
    wlFrench,
    wlSpanish,
    wlPortuguese,
    wlPortugueseBrazilian,
    wlItalian,
    wlDutch,
    wlDanish,
    wlSwedish,
    wlFinnish,
    wlEstonian,
    wlUkrainian,
    wlCzech,
    wlHungarian,
    wlRomanian,
    wlCatalan,
    wlBasque,
    wlAfrikaans,
    wlChineseTraditional,
    wlChineseSimplified,
    wlIndonesian,
    wlMalay,
    wlIcelandic,
    wlJapanese,
    wlArabic,
};

inline constexpr int kLanguageCount = wlArabic;

// The language wlAuto stands for on a system whose default language has this Windows identifier.
TauAutoUpgraderLanguage LanguageForLanguageId(int languageId);
// The language wlAuto stands for on a system with this locale: the whole program speaks it.
TauAutoUpgraderLanguage LanguageForLocale(const QLocale& locale);

// The locale that names a language in translations (Qt's and the program's own): its language and, for Portuguese
// and Chinese, the region whose writing the texts follow.
QLocale LocaleOf(TauAutoUpgraderLanguage language);

} // namespace corvella
