// The main window and About in the user's language, as the program shows them once it has chosen one.
#include "forms/About.h"
#include "forms/Main.h"
#include "language/ProgramLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <utility>

using namespace corvella;

namespace {

QString buttonText(QWidget* window, const char* name)
{
    return window->findChild<QAbstractButton*>(name)->text();
}

// The access keys of a window's controls, each with the text that carries it.
QList<std::pair<QString, QKeySequence>> accessKeys(QWidget* window)
{
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts.append(button->text());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            texts.append(label->text());
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        texts.append(box->title());
    for (const QMenuBar* menus : window->findChildren<QMenuBar*>()) {
        for (const QAction* menu : menus->actions())
            texts.append(menu->text());
    }
    QList<std::pair<QString, QKeySequence>> keys;
    for (const QString& text : texts) {
        if (text.contains(u'&'))
            keys.append({text, QKeySequence::mnemonic(text)});
    }
    return keys;
}

} // namespace

class TestMainLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ShowProgramInLanguage(wlEnglish); }

    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void accessKeysStayApartInEveryLanguage_data();
    void accessKeysStayApartInEveryLanguage();
};

void TestMainLanguages::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("split");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("qtYes");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("English") << int(wlEnglish) << "&Add"
                             << "Spli&t"
                             << "About"
                             << "&Yes" << Qt::LeftToRight;
    QTest::newRow("German") << int(wlGerman) << "&Hinzufügen"
                            << "&Aufteilen"
                            << "Info"
                            << "&Ja" << Qt::LeftToRight;
    QTest::newRow("Japanese") << int(wlJapanese) << "追加(&A)"
                              << "分割(&T)"
                              << "バージョン情報"
                              << "はい(&Y)" << Qt::LeftToRight;
    QTest::newRow("Arabic, right to left") << int(wlArabic) << "إ&ضافة"
                                           << "&تقسيم"
                                           << "حول"
                                           << "&نعم" << Qt::RightToLeft;
}

// The window's own texts, Qt's and the direction of the layout all follow the one language chosen.
void TestMainLanguages::windowsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, add);
    QFETCH(QString, split);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, qtYes);
    QFETCH(Qt::LayoutDirection, direction);

    ShowProgramInLanguage(wlGerman);
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    TfrmMain window({});
    QCOMPARE(buttonText(&window, "btnAdd"), add);
    QCOMPARE(buttonText(&window, "SplitNormal"), split);
    QCOMPARE(window.layoutDirection(), direction);
    // The form is drawn in pixels: a right-to-left window reads Add first from the right, and keeps it there as it
    // grows.
    const auto addFirst = [&] {
        const int add = window.findChild<QWidget*>("btnAdd")->geometry().center().x();
        const int clear = window.findChild<QWidget*>("btnClear")->geometry().center().x();
        return direction == Qt::RightToLeft ? add > clear : add < clear;
    };
    QVERIFY(addFirst());
    const int addFromRight = window.width() - window.findChild<QWidget*>("btnAdd")->mapTo(&window, QPoint()).x();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.width() + 100, window.height());
    QTRY_COMPARE(window.centralWidget()->width(), window.width());
    const int addFromRightGrown = window.width() - window.findChild<QWidget*>("btnAdd")->mapTo(&window, QPoint()).x();
    QVERIFY(addFirst());
    QCOMPARE(addFromRightGrown == addFromRight, direction == Qt::RightToLeft);
    TfrmAbout about(&window);
    QCOMPARE(about.windowTitle(), aboutTitle);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
}

void TestMainLanguages::accessKeysStayApartInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = wlEnglish; language <= kLanguageCount; ++language)
        QTest::addRow("%s", qPrintable(LocaleOf(TauAutoUpgraderLanguage(language)).name())) << language;
}

// Two controls of one window on the same key: Alt and that key reaches only the first, whatever the user meant. And
// a control whose English text has an access key keeps one in every language.
void TestMainLanguages::accessKeysStayApartInEveryLanguage()
{
    QFETCH(int, language);
    ShowProgramInLanguage(wlEnglish);
    TfrmMain englishMain({});
    TfrmAbout englishAbout(&englishMain);
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    TfrmMain main({});
    TfrmAbout about(&main);
    for (const auto& [window, english] :
         {std::pair<QWidget*, QWidget*>{&main, &englishMain}, {&about, &englishAbout}}) {
        const QList<std::pair<QString, QKeySequence>> keys = accessKeys(window);
        QCOMPARE(keys.size(), accessKeys(english).size());
        QSet<QKeySequence> taken;
        for (const auto& [text, key] : keys) {
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            QVERIFY2(!taken.contains(key), qPrintable(text + " repeats " + key.toString()));
            taken.insert(key);
        }
    }
}

QTEST_MAIN(TestMainLanguages)
#include "TestMainLanguages.moc"
