#include "language/Languages.h"

namespace corvella {

namespace {

// Windows primary language identifiers of the languages the texts come in.
constexpr int kLangChinese = 0x04;
constexpr int kLangPortuguese = 0x16;

// Windows sub-language identifiers of Portuguese and Chinese, the languages whose texts depend on the region.
constexpr int kSubLangPortugueseBrazilian = 1;
constexpr int kSubLangPortuguese = 2;
constexpr int kSubLangChineseTraditional = 1;
constexpr int kSubLangChineseSimplified = 2;
constexpr int kSubLangChineseHongKong = 3;
constexpr int kSubLangChineseSingapore = 4;
constexpr int kSubLangChineseMacau = 5;
constexpr int kSubLangDefault = 1;

struct LanguageRow
{
    TauAutoUpgraderLanguage language;
    QLocale::Language qtLanguage;
    int primary;
};

// The languages whose texts do not depend on the region; Portuguese and Chinese are told apart by their
// sub-language.
constexpr LanguageRow kLanguages[] = {
    {wlEnglish, QLocale::English, 0x09},       {wlRussian, QLocale::Russian, 0x19},
    {wlGerman, QLocale::German, 0x07},         {wlFrench, QLocale::French, 0x0C},
    {wlSpanish, QLocale::Spanish, 0x0A},       {wlItalian, QLocale::Italian, 0x10},
    {wlDutch, QLocale::Dutch, 0x13},           {wlDanish, QLocale::Danish, 0x06},
    {wlSwedish, QLocale::Swedish, 0x1D},       {wlFinnish, QLocale::Finnish, 0x0B},
    {wlEstonian, QLocale::Estonian, 0x25},     {wlUkrainian, QLocale::Ukrainian, 0x22},
    {wlCzech, QLocale::Czech, 0x05},           {wlHungarian, QLocale::Hungarian, 0x0E},
    {wlRomanian, QLocale::Romanian, 0x18},     {wlCatalan, QLocale::Catalan, 0x03},
    {wlBasque, QLocale::Basque, 0x2D},         {wlAfrikaans, QLocale::Afrikaans, 0x36},
    {wlIndonesian, QLocale::Indonesian, 0x21}, {wlMalay, QLocale::Malay, 0x3E},
    {wlIcelandic, QLocale::Icelandic, 0x0F},   {wlJapanese, QLocale::Japanese, 0x11},
    {wlArabic, QLocale::Arabic, 0x01},
};

constexpr int languageId(int primary, int sub)
{
    return primary | (sub << 10);
}

int chineseSubLanguage(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::China:
        return kSubLangChineseSimplified;
    case QLocale::Singapore:
        return kSubLangChineseSingapore;
    case QLocale::Taiwan:
        return kSubLangChineseTraditional;
    case QLocale::HongKong:
        return kSubLangChineseHongKong;
    case QLocale::Macau:
        return kSubLangChineseMacau;
    default:
        return locale.script() == QLocale::SimplifiedHanScript ? kSubLangChineseSimplified : kSubLangChineseTraditional;
    }
}

// The Windows language identifier (primary language in the low 10 bits, sub-language above) that Windows would
// report for this locale, as far as the update texts tell languages apart; 0 (neutral) for a language they lack.
int WindowsLanguageId(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::Portuguese)
        return languageId(kLangPortuguese,
                          locale.territory() == QLocale::Brazil ? kSubLangPortugueseBrazilian : kSubLangPortuguese);
    // Cantonese is written in Chinese characters, and Windows knows it as a Chinese of its region.
    if (language == QLocale::Chinese || language == QLocale::Cantonese)
        return languageId(kLangChinese, chineseSubLanguage(locale));
    for (const LanguageRow& row : kLanguages) {
        if (row.qtLanguage == language)
            return languageId(row.primary, kSubLangDefault);
    }
    return 0;
}

} // namespace

TauAutoUpgraderLanguage LanguageForLanguageId(int languageId)
{
    const int primary = languageId & 0x3FF;
    const int sub = languageId >> 10;
    if (primary == kLangPortuguese)
        return sub == kSubLangPortugueseBrazilian ? wlPortugueseBrazilian : wlPortuguese;
    if (primary == kLangChinese) {
        // Singapore writes simplified characters, as mainland China does.
        const bool simplified = sub == kSubLangChineseSimplified || sub == kSubLangChineseSingapore;
        return simplified ? wlChineseSimplified : wlChineseTraditional;
    }
    for (const LanguageRow& row : kLanguages) {
        if (row.primary == primary)
            return row.language;
    }
    return wlEnglish;
}

TauAutoUpgraderLanguage LanguageForLocale(const QLocale& locale)
{
    return LanguageForLanguageId(WindowsLanguageId(locale));
}

QLocale LocaleOf(TauAutoUpgraderLanguage language)
{
    switch (language) {
    case wlPortuguese:
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case wlPortugueseBrazilian:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case wlChineseSimplified:
        return QLocale(QLocale::Chinese, QLocale::China);
    case wlChineseTraditional:
        return QLocale(QLocale::Chinese, QLocale::Taiwan);
    default:
        for (const LanguageRow& row : kLanguages) {
            if (row.language == language)
                return QLocale(row.qtLanguage);
        }
        return QLocale(QLocale::English);
    }
}

} // namespace corvella
