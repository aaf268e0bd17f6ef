// The translations of the program's own texts: complete, faithful to the placeholders and access keys of the English
// texts, and found for every language the program speaks.
#include "language/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvella;

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.append({context, {}, {}, true});
        else if (xml.name() == u"source")
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// What a text's formatting reads from it: its placeholders in order (a translation may move them, but must keep each),
// and how many access keys it has.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    found.append(QString::number(text.count(u'&')));
    return found;
}

QString translationsFolder()
{
    return QStringLiteral(CORVELLA_TRANSLATIONS);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ShowProgramInLanguage(wlEnglish); }

    void everyTextTranslatedWithItsPlaceholders_data();
    void everyTextTranslatedWithItsPlaceholders();
    void everyLanguageFindsItsTranslation_data();
    void everyLanguageFindsItsTranslation();
};

void TestTranslations::everyTextTranslatedWithItsPlaceholders_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(translationsFolder()).entryList({QStringLiteral("corvella_*.ts")}, QDir::Files);
    QCOMPARE(files.size(), kLanguageCount - 1);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// An unfinished text shows in English in a window of another language; a lost placeholder drops a file name or a
// count, and a lost access key leaves a control that Alt cannot reach.
void TestTranslations::everyTextTranslatedWithItsPlaceholders()
{
    QFETCH(QString, file);
    const QList<Message> messages = messagesOf(QDir(translationsFolder()).filePath(file));
    QVERIFY(!messages.isEmpty());
    for (const Message& message : messages) {
        const QByteArray where = (message.context + u'/' + message.source).toUtf8();
        QVERIFY2(message.finished && !message.translation.trimmed().isEmpty(), where);
        QVERIFY2(placeholdersOf(message.translation) == placeholdersOf(message.source),
                 where + " -> " + message.translation.toUtf8());
    }
}

void TestTranslations::everyLanguageFindsItsTranslation_data()
{
    QTest::addColumn<int>("language");
    for (int language = wlEnglish + 1; language <= kLanguageCount; ++language)
        QTest::addRow("%s", qPrintable(LocaleOf(TauAutoUpgraderLanguage(language)).name())) << language;
}

// The translations are found by the locale of a language: a file named for another region, or left out of the
// resources, leaves the program in English.
void TestTranslations::everyLanguageFindsItsTranslation()
{
    QFETCH(int, language);
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    QVERIFY(QCoreApplication::translate("TfrmMain", "&Add") != QStringLiteral("&Add"));
}

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
