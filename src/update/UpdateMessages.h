#pragma once

#include <QLocale>
#include <QString>

#include <initializer_list>
#include <variant>

namespace corvella {

// The languages of the update check's texts, numbered as their blocks in the message table. wlAuto follows the
// system's language.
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
};

inline constexpr int kLanguageCount = wlIcelandic;
// Every language has the same messages, indices 0 to kMessageCount - 1.
inline constexpr int kMessageCount = 34;

// The identifier of the first message of a language: 41000 + 50 × (language number − 1).
constexpr int MessageBaseOf(TauAutoUpgraderLanguage language)
{
    return 41000 + 50 * (language - 1);
}

// The language wlAuto stands for on a system whose default language has this Windows identifier.
TauAutoUpgraderLanguage LanguageForLanguageId(int languageId);
// The language wlAuto stands for on a system with this locale.
TauAutoUpgraderLanguage LanguageForLocale(const QLocale& locale);

// Wizard.Language: selects the texts' language for the whole process; the last one set wins. wlAuto takes the
// language of QLocale::system(). Until a language is set, the texts follow the system's language.
void SetWizardLanguage(TauAutoUpgraderLanguage language);
// The identifier of message 0 of the selected language.
int MessageBase();

// The message of that index in the selected language; empty for an index the table does not hold.
QString LoadMsg(int index);

// One argument of FmtLoadMsg: "%d" takes a whole number, "%f" a number, "%s" a text.
struct MessageArgument
{
    MessageArgument(int number) : value(static_cast<long long>(number)) {}
    MessageArgument(long long number) : value(number) {}
    MessageArgument(double number) : value(number) {}
    MessageArgument(const QString& text) : value(text) {}
    MessageArgument(const char* text) : value(QString::fromUtf8(text)) {}

    std::variant<long long, double, QString> value;
};
// The message formatted with the arguments. Its placeholders are "%s", "%d" and "%f", each with an optional
// precision ("%.1f": decimals, "%.2d": at least so many digits); "%%" is a percent sign. A placeholder whose argument
// is missing or of another kind stays as it stands, so a wrong call shows a visible fault instead of crashing.
QString FmtLoadMsg(int index, std::initializer_list<MessageArgument> arguments);
// The formatting of FmtLoadMsg applied to any text.
QString FormatMessage(const QString& format, std::initializer_list<MessageArgument> arguments);

// The update check's error message box: the text, the caption message 0, the error icon and an OK button.
void ShowErrorMsg(const QString& text);

} // namespace corvella
