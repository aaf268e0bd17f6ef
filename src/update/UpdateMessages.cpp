/*
 * Keeps the chosen language of the update texts as a message base, finds each text in
 * kMessageTable by that base plus a message index, and fills in printf-like placeholders.
 * SetWizardLanguage stores the base; until it has been called, MessageBase follows the system's
 * language. LoadMsg and SelectedLanguage both read a language as 50 message identifiers.
 */
#include "update/UpdateMessages.h"

#include "update/MessageTable.h"

#include <QRegularExpression>

#include <atomic>
#include <optional>

namespace corvella {

namespace {

// No language chosen yet: the texts follow the system's language.
constexpr int kNoBase = 0;
// Only this one value is read and written here, so relaxed ordering is used.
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
        // The precision pads the digits alone: -5 with precision 3 gives "-005". Without a
        // precision (-1), the digits are left as they are.
        return (number < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(precision, u'0');
    }
    if (kind == u'f' && std::holds_alternative<double>(value))
        return QString::number(std::get<double>(value), 'f', precision < 0 ? 2 : precision);
    return std::nullopt;
}

} // namespace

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
    // Languages lie 50 identifiers apart: a base 50 above English's is the language after
    // wlEnglish.
    return static_cast<TauAutoUpgraderLanguage>((MessageBase() - MessageBaseOf(wlEnglish)) / 50 + wlEnglish);
}

QString LoadMsg(int index)
{
    // As a string resource, the message is found by its identifier alone.
    const int offset = MessageBase() + index - MessageBaseOf(wlEnglish);
    // With the second language chosen, index 7 gives offset 57, which is row 1 and column 7.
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
        // Arguments are used in order. One of the wrong kind is still used up. A placeholder left
        // without a fitting argument stays as written: "%d" given a QString stays "%d".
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
