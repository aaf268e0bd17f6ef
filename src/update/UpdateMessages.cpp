#include "update/UpdateMessages.h"

#include "update/MessageTable.h"

#include <QRegularExpression>

#include <atomic>
#include <optional>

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
    {wlEnglish, QLocale::English, 0x09},
    {wlRussian, QLocale::Russian, 0x19},
    {wlGerman, QLocale::German, 0x07},
    {wlFrench, QLocale::French, 0x0C},
    {wlSpanish, QLocale::Spanish, 0x0A},
    {wlItalian, QLocale::Italian, 0x10},
    {wlDutch, QLocale::Dutch, 0x13},
    {wlDanish, QLocale::Danish, 0x06},
    {wlSwedish, QLocale::Swedish, 0x1D},
    {wlFinnish, QLocale::Finnish, 0x0B},
    {wlEstonian, QLocale::Estonian, 0x25},
    {wlUkrainian, QLocale::Ukrainian, 0x22},
    {wlCzech, QLocale::Czech, 0x05},
    {wlHungarian, QLocale::Hungarian, 0x0E},
    {wlRomanian, QLocale::Romanian, 0x18},
    {wlCatalan, QLocale::Catalan, 0x03},
    {wlBasque, QLocale::Basque, 0x2D},
    {wlAfrikaans, QLocale::Afrikaans, 0x36},
    {wlIndonesian, QLocale::Indonesian, 0x21},
    {wlMalay, QLocale::Malay, 0x3E},
    {wlIcelandic, QLocale::Icelandic, 0x0F},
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

// No language chosen yet: the texts follow the system's language.
constexpr int kNoBase = 0;
std::atomic<int> g_base{kNoBase};

// One placeholder filled in, as the platform's format routine does; nothing when the argument is of another kind.
std::optional<QString> formatArgument(QChar kind, int precision, const std::variant<long long, double, QString>& value)
{
    if (kind == u's' && std::holds_alternative<QString>(value))
        return std::get<QString>(value);
    if (kind == u'd' && std::holds_alternative<long long>(value)) {
        // The precision of a whole number is its least number of digits, the sign not counted.
        const long long number = std::get<long long>(value);
        const QString digits = QString::number(number).remove(u'-');
        return (number < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(precision, u'0');
    }
    if (kind == u'f' && std::holds_alternative<double>(value))
        return QString::number(std::get<double>(value), 'f', precision < 0 ? 2 : precision);
    return std::nullopt;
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

void SetWizardLanguage(TauAutoUpgraderLanguage language)
{
    if (language == wlAuto)
        language = LanguageForLocale(QLocale::system());
    g_base.store(MessageBaseOf(language), std::memory_order_relaxed);
}

int MessageBase()
{
    const int base = g_base.load(std::memory_order_relaxed);
    return base != kNoBase ? base : MessageBaseOf(LanguageForLocale(QLocale::system()));
}

TauAutoUpgraderLanguage SelectedLanguage()
{
    return static_cast<TauAutoUpgraderLanguage>((MessageBase() - MessageBaseOf(wlEnglish)) / 50 + wlEnglish);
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

QString LoadMsg(int index)
{
    // As a string resource, the message is found by its identifier alone.
    const int offset = MessageBase() + index - MessageBaseOf(wlEnglish);
    const int language = offset / 50;
    const int column = offset % 50;
    if (offset < 0 || language >= kLanguageCount || column >= kMessageCount)
        return {};
    return QString::fromUtf8(kMessageTable[language][column]);
}

QString FormatMessage(const QString& format, std::initializer_list<MessageArgument> arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\.(\\d+))?([sdf%])"));
    QString result;
    qsizetype copied = 0;
    const MessageArgument* next = arguments.begin();
    for (auto match = placeholder.globalMatch(format); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += format.mid(copied, found.capturedStart() - copied);
        copied = found.capturedEnd();
        const QChar kind = found.captured(2).at(0);
        if (kind == u'%') {
            result += u'%';
            continue;
        }
        const int precision = found.captured(1).isEmpty() ? -1 : found.captured(1).toInt();
        const std::optional<QString> value =
            next != arguments.end() ? formatArgument(kind, precision, next++->value) : std::nullopt;
        result += value.value_or(found.captured());
    }
    return result + format.mid(copied);
}

QString FmtLoadMsg(int index, std::initializer_list<MessageArgument> arguments)
{
    return FormatMessage(LoadMsg(index), arguments);
}

} // namespace corvella
