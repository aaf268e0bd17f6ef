/*
 * Checks the update windows' message tables across languages: how a Windows language id or a
 * locale picks a language (read back through its message base), that the last language set is the
 * one used, that Qt's standard button texts follow it, how FormatMessage fills printf-style
 * placeholders, and that every language keeps the English placeholders, distinct access keys and
 * distinct wording. Tests change a process-wide language, so cleanup sets English back after each
 * one.
 */
#include "language/ProgramLanguage.h"
#include "update/UpdateMessages.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace corvella;

class TestUpdateMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test switches the wizard language for the whole process; this reset makes every test
    // and every data row start from English instead of whatever the previous one left.
    void cleanup() { SetWizardLanguage(wlEnglish); }

    void languageForLanguageId_data();
    void languageForLanguageId();
    void languageForLocale_data();
    void languageForLocale();
    void lastLanguageSetWins();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void formatMessage_data();
    void formatMessage();
    void estimatedTimeLeft();
    void everyLanguageHasEveryMessageWithTheEnglishPlaceholders();
    void noMessageStandsInAnothersPlace();
    void noTwoButtonsOfAWindowShareAnAccessKey();
};

// Each row gives a Windows language id and the message base its language must have. Ids of one
// language in different regions may land on different bases (Portugal 41250, Brazil 41300), and an
// id no language row covers, like Korean or the neutral 0, falls back to 41000.
void TestUpdateMessages::languageForLanguageId_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<int>("base");

    QTest::newRow("German (Germany)") << 0x0407 << 41100;
    QTest::newRow("German (Austria)") << 0x0C07 << 41100;
    QTest::newRow("Portuguese (Brazil)") << 0x0416 << 41300;
    QTest::newRow("Portuguese (Portugal)") << 0x0816 << 41250;
    QTest::newRow("Chinese (Taiwan)") << 0x0404 << 42000;
    QTest::newRow("Chinese (China)") << 0x0804 << 42050;
    QTest::newRow("Chinese (Hong Kong)") << 0x0C04 << 42000;
    QTest::newRow("Chinese (Singapore) writes simplified") << 0x1004 << 42050;
    QTest::newRow("Chinese (Macau)") << 0x1404 << 42000;
    QTest::newRow("Icelandic") << 0x040F << 42200;
    QTest::newRow("Japanese") << 0x0411 << 42250;
    QTest::newRow("Arabic (Saudi Arabia), the last language") << 0x0401 << 42300;
    QTest::newRow("Korean, in no row") << 0x0412 << 41000;
    QTest::newRow("neutral") << 0 << 41000;
}

void TestUpdateMessages::languageForLanguageId()
{
    QFETCH(int, languageId);
    QFETCH(int, base);
    QCOMPARE(MessageBaseOf(LanguageForLanguageId(languageId)), base);
}

// Locales are matched on language and region together: pt_AO, not Brazil, gets the European 41250,
// and Cantonese follows the script its region writes. Anything unmatched, he_IL or the C locale,
// gets 41000, the same base as en_GB.
void TestUpdateMessages::languageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("base");

    QTest::newRow("de_DE") << "de_DE" << 41100;
    QTest::newRow("de_CH") << "de_CH" << 41100;
    QTest::newRow("en_GB") << "en_GB" << 41000;
    QTest::newRow("ru_RU") << "ru_RU" << 41050;
    QTest::newRow("pt_BR") << "pt_BR" << 41300;
    QTest::newRow("pt_PT") << "pt_PT" << 41250;
    QTest::newRow("pt_AO") << "pt_AO" << 41250;
    QTest::newRow("zh_CN") << "zh_CN" << 42050;
    QTest::newRow("zh_SG") << "zh_SG" << 42050;
    QTest::newRow("zh_TW") << "zh_TW" << 42000;
    QTest::newRow("zh_HK") << "zh_HK" << 42000;
    QTest::newRow("zh_MO") << "zh_MO" << 42000;
    // Cantonese is written in Chinese characters: traditional ones in Hong Kong and Macao, simplified in China.
    QTest::newRow("yue_HK") << "yue_HK" << 42000;
    QTest::newRow("yue_MO") << "yue_MO" << 42000;
    QTest::newRow("yue_CN") << "yue_CN" << 42050;
    QTest::newRow("ca_ES") << "ca_ES" << 41850;
    QTest::newRow("eu_ES") << "eu_ES" << 41900;
    QTest::newRow("ms_MY") << "ms_MY" << 42150;
    QTest::newRow("ja_JP") << "ja_JP" << 42250;
    QTest::newRow("ar_EG") << "ar_EG" << 42300;
    QTest::newRow("he_IL, in no row") << "he_IL" << 41000;
    QTest::newRow("C") << "C" << 41000;
}

void TestUpdateMessages::languageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, base);
    QCOMPARE(MessageBaseOf(LanguageForLocale(QLocale(locale))), base);
}

// Setting a language replaces the previous one outright: after German then Swedish, both base and
// texts are Swedish. Index kMessageCount is one past the last message and must give an empty
// string, not a neighbouring text.
void TestUpdateMessages::lastLanguageSetWins()
{
    SetWizardLanguage(wlGerman);
    SetWizardLanguage(wlSwedish);
    QCOMPARE(MessageBase(), 41500);
    QCOMPARE(LoadMsg(21), "Fel");
    QCOMPARE(LoadMsg(kMessageCount), QString());
}

// A standard button's text, as Qt's message boxes and wizards show it. Qt's translations lack European Portuguese:
// its buttons take the Brazilian ones rather than stay in English beside Portuguese texts.
void TestUpdateMessages::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::newRow("German") << int(wlGerman) << "&Ja";
    QTest::newRow("Brazilian Portuguese") << int(wlPortugueseBrazilian) << "&Sim";
    QTest::newRow("Simplified Chinese") << int(wlChineseSimplified) << "是(&Y)";
    QTest::newRow("English after German") << int(wlEnglish) << "&Yes";
    QTest::newRow("European Portuguese") << int(wlPortuguese) << "&Sim";
    QTest::newRow("Japanese") << int(wlJapanese) << "はい(&Y)";
}

// Every row first switches to German, so a row passes only if the German texts are replaced; in
// the English row "&Ja" must give way to "&Yes".
void TestUpdateMessages::qtTextsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, yes);
    ShowProgramInLanguage(wlGerman);
    ShowProgramInLanguage(static_cast<TauAutoUpgraderLanguage>(language));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

void TestUpdateMessages::formatMessage_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("formatted");

    // Every row formats with the same arguments: 7, 2.5, "text".
    QTest::newRow("one decimal") << "%d %.1f %s"
                                 << "7 2.5 text";
    // Without a precision, %f gives two decimals here, not printf's six.
    QTest::newRow("default decimals") << "%d %f %s"
                                      << "7 2.50 text";
    QTest::newRow("digits wider than the precision") << "%.0d|%.3f"
                                                     << "7|2.500";
    QTest::newRow("percent sign") << "%d%% %.1f %s"
                                  << "7% 2.5 text";
    // The first placeholder, %s, meets the integer 7; the row expects the whole text back
    // untouched, the %d included.
    QTest::newRow("argument of another kind stays") << "%s %d"
                                                    << "%s %d";
    // Four placeholders and three arguments: the first three are filled and the last %d is left as
    // written.
    QTest::newRow("missing argument stays") << "%d %f %s %d"
                                            << "7 2.50 text %d";
    QTest::newRow("no placeholder") << "plain"
                                    << "plain";
}

void TestUpdateMessages::formatMessage()
{
    QFETCH(QString, format);
    QFETCH(QString, formatted);
    QCOMPARE(FormatMessage(format, {7, 2.5, "text"}), formatted);
}

void TestUpdateMessages::estimatedTimeLeft()
{
    // Message 8 takes hours, minutes and seconds; minutes and seconds are padded to two digits,
    // and a negative hour count keeps its minus sign without touching the other fields.
    QCOMPARE(FmtLoadMsg(8, {1, 2, 3}), "Estimated time left: 1:02:03");
    QCOMPARE(FmtLoadMsg(8, {-1, 2, 3}), "Estimated time left: -1:02:03");
}

void TestUpdateMessages::everyLanguageHasEveryMessageWithTheEnglishPlaceholders()
{
    // What a format routine reads from a text: its placeholders, in order. An accelerator's "&" counts too, so that
    // no button loses or doubles its access key.
    static const QRegularExpression directive(QStringLiteral("%[^A-Za-z%]*[A-Za-z%]|&"));
    // Collects every match in order, so both the count and the order of placeholders are compared;
    // e.g. "%d%% %.1f" gives [%d, %%, %.1f].
    const auto directives = [](const QString& text) {
        QStringList found;
        for (auto match = directive.globalMatch(text); match.hasNext();)
            found.append(match.next().captured());
        return found;
    };
    // English is read once as the reference list for each message index; the loop below covers
    // English too, which then matches itself.
    QList<QStringList> english;
    SetWizardLanguage(wlEnglish);
    for (int index = 0; index < kMessageCount; ++index)
        english.append(directives(LoadMsg(index)));

    for (int language = wlEnglish; language <= kLanguageCount; ++language) {
        SetWizardLanguage(TauAutoUpgraderLanguage(language));
        for (int index = 0; index < kMessageCount; ++index) {
            const QString text = LoadMsg(index);
            const QByteArray where = QByteArray::number(language) + "/" + QByteArray::number(index);
            // A blank or whitespace-only text fails as well as a changed placeholder list; where
            // names the language and index of the failure.
            QVERIFY2(!text.trimmed().isEmpty(), where);
            QVERIFY2(directives(text) == english.at(index), where + ": " + text.toUtf8());
        }
    }
}

// A text copied from its neighbour when a message was added (the folder's message for the file's) reads right and
// says the wrong thing; no two messages of a language are the same text.
void TestUpdateMessages::noMessageStandsInAnothersPlace()
{
    for (int language = wlEnglish; language <= kLanguageCount; ++language) {
        SetWizardLanguage(TauAutoUpgraderLanguage(language));
        // The hash is fresh for each language: one text shared by two languages is allowed, and
        // only a repeat within one language fails, reported with both indices.
        QHash<QString, int> indexOf;
        for (int index = 0; index < kMessageCount; ++index) {
            const QString text = LoadMsg(index);
            const QByteArray where = QByteArray::number(language) + "/" + QByteArray::number(index);
            QVERIFY2(!indexOf.contains(text), where + " repeats " + QByteArray::number(indexOf.value(text)));
            indexOf.insert(text, index);
        }
    }
}

// Two buttons of one window on the same letter: Alt and that letter reaches only the first, whatever the user meant.
void TestUpdateMessages::noTwoButtonsOfAWindowShareAnAccessKey()
{
    // Each pair is the buttons one window shows together; a message used in several windows
    // appears in several pairs.
    const QList<QList<int>> buttonsOfAWindow = {
        {msgYes, msgNo},      // a question
        {msgYes, msgLater},   // the offer of an update
        {msgNext, msgCancel}, // the wizard, downloading
        {msgOK, msgCancel},   // the wizard when finished; the password window
    };
    // The character after the first "&", case-folded so "&Ja" and "&j" collide; no "&" or a
    // trailing one gives a null QChar.
    const auto accessKey = [](const QString& text) {
        const qsizetype ampersand = text.indexOf(u'&');
        return ampersand < 0 || ampersand + 1 == text.size() ? QChar() : text.at(ampersand + 1).toCaseFolded();
    };
    for (int language = wlEnglish; language <= kLanguageCount; ++language) {
        SetWizardLanguage(TauAutoUpgraderLanguage(language));
        for (const QList<int>& buttons : buttonsOfAWindow) {
            const QString first = LoadMsg(buttons.at(0));
            const QString second = LoadMsg(buttons.at(1));
            const QByteArray where = QByteArray::number(language) + ": " + first.toUtf8() + " / " + second.toUtf8();
            // Only the first button must have a key; a second with none passes, since a null QChar
            // never equals the first one's letter.
            QVERIFY2(!accessKey(first).isNull() && accessKey(first) != accessKey(second), where);
        }
    }
}

QTEST_MAIN(TestUpdateMessages)
#include "TestUpdateMessages.moc"
