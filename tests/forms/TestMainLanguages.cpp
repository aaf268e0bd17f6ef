// The main window and About in the user's language, as the program shows them once it has chosen one.
#include "forms/About.h"
#include "forms/Main.h"
#include "language/ProgramLanguage.h"
#include "platform/desktop/DirectoryEdit.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <utility>

using namespace corvella;

namespace {

// Errors that name the files they concern, each made happen by what a user can do.
enum class FileError { NotARegularFile, ListReplacesSource, CannotCreateListFile };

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
    // Runs after every row of every test, so each one starts from English whatever language the
    // previous row left shown.
    void cleanup() { ShowProgramInLanguage(wlEnglish); }

    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void accessKeysStayApartInEveryLanguage_data();
    void accessKeysStayApartInEveryLanguage();
    void errorsNameTheirFilesInTheLanguage_data();
    void errorsNameTheirFilesInTheLanguage();
};

// Each row names a language with the texts expected of the Add and Split buttons, the About title,
// Qt's own Yes button, and the layout direction that language must give the window.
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

    // Switching to German first means the English row checks a switch back from another language,
    // not just the starting state, and no row can pass on texts left over from the last one.
    ShowProgramInLanguage(wlGerman);
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    // The window is built after the language is chosen, so its texts and direction are fixed at
    // construction from that language.
    TfrmMain window({});
    QCOMPARE(buttonText(&window, "btnAdd"), add);
    QCOMPARE(buttonText(&window, "SplitNormal"), split);
    QCOMPARE(window.layoutDirection(), direction);
    // The form is drawn in pixels: a right-to-left window reads Add first from the right, and keeps it there as it
    // grows.
    const auto addFirst = [&] {
        // Compares the horizontal centres of Add and Clear: in a left-to-right window Add lies
        // left of Clear, in a right-to-left one it lies to the right.
        const int add = window.findChild<QWidget*>("btnAdd")->geometry().center().x();
        const int clear = window.findChild<QWidget*>("btnClear")->geometry().center().x();
        return direction == Qt::RightToLeft ? add > clear : add < clear;
    };
    QVERIFY(addFirst());
    // Measures from the window's right edge to Add's left edge, taken before the window is shown
    // or resized, as the reference for the grown window.
    const int addFromRight = window.width() - window.findChild<QWidget*>("btnAdd")->mapTo(&window, QPoint()).x();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Widening by 100 pixels while the central widget catches up: a right-to-left layout keeps Add
    // the same distance from the right edge, a left-to-right one moves it 100 pixels further away.
    window.resize(window.width() + 100, window.height());
    QTRY_COMPARE(window.centralWidget()->width(), window.width());
    const int addFromRightGrown = window.width() - window.findChild<QWidget*>("btnAdd")->mapTo(&window, QPoint()).x();
    QVERIFY(addFirst());
    // Equal distances must occur exactly when the row is right to left, so a left-to-right window
    // that stayed pinned to the right fails as well.
    QCOMPARE(addFromRightGrown == addFromRight, direction == Qt::RightToLeft);
    TfrmAbout about(&window);
    QCOMPARE(about.windowTitle(), aboutTitle);
    // Looks up Qt's own translation of its Yes button, so the row checks that Qt's translations
    // follow the chosen language along with the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
}

void TestMainLanguages::accessKeysStayApartInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    // One row for every language from wlEnglish through kLanguageCount inclusive, each row named
    // by that language's locale name.
    for (int language = wlEnglish; language <= kLanguageCount; ++language)
        QTest::addRow("%s", qPrintable(LocaleOf(TauAutoUpgraderLanguage(language)).name())) << language;
}

// Two controls of one window on the same key: Alt and that key reaches only the first, whatever the user meant. And
// a control whose English text has an access key keeps one in every language.
void TestMainLanguages::accessKeysStayApartInEveryLanguage()
{
    QFETCH(int, language);
    // The English windows are built first, while English is shown, as the reference for how many
    // access keys each window should have.
    ShowProgramInLanguage(wlEnglish);
    TfrmMain englishMain({});
    TfrmAbout englishAbout(&englishMain);
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    TfrmMain main({});
    TfrmAbout about(&main);
    for (const auto& [window, english] :
         {std::pair<QWidget*, QWidget*>{&main, &englishMain}, {&about, &englishAbout}}) {
        const QList<std::pair<QString, QKeySequence>> keys = accessKeys(window);
        // A translation that drops the ampersand from some text leaves fewer keys than English and
        // fails here.
        QCOMPARE(keys.size(), accessKeys(english).size());
        // The set starts empty for each window, because keys need to differ only among controls of
        // the same window.
        QSet<QKeySequence> taken;
        for (const auto& [text, key] : keys) {
            // Text that holds an ampersand yet yields no mnemonic, such as one whose only
            // ampersand is a doubled "&&", fails here with the text shown.
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            QVERIFY2(!taken.contains(key), qPrintable(text + " repeats " + key.toString()));
            taken.insert(key);
        }
    }
}

// Each row pairs a language and an error with the expected message, where %1 and %2 mark the
// places of the file paths.
void TestMainLanguages::errorsNameTheirFilesInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    // English is what corvella-split prints too, character for character.
    QTest::newRow("English, not a regular file")
        << int(wlEnglish) << int(FileError::NotARegularFile) << "%1 is not a regular file.";
    QTest::newRow("English, list replaces source")
        << int(wlEnglish) << int(FileError::ListReplacesSource)
        << "The list file %1 would replace the source file %2. Choose another destination directory or prefix.";
    QTest::newRow("English, cannot create")
        << int(wlEnglish) << int(FileError::CannotCreateListFile) << "Cannot create file %1";
    QTest::newRow("German, not a regular file")
        << int(wlGerman) << int(FileError::NotARegularFile) << "%1 ist keine reguläre Datei.";
    QTest::newRow("German, list replaces source")
        << int(wlGerman) << int(FileError::ListReplacesSource)
        << "Die Listendatei %1 würde die Quelldatei %2 ersetzen. Wählen Sie ein anderes Zielverzeichnis oder Präfix.";
    QTest::newRow("German, cannot create")
        << int(wlGerman) << int(FileError::CannotCreateListFile) << "Datei %1 kann nicht erstellt werden";
    QTest::newRow("Japanese, not a regular file")
        << int(wlJapanese) << int(FileError::NotARegularFile) << "%1 は通常のファイルではありません。";
    QTest::newRow("Japanese, list replaces source")
        << int(wlJapanese) << int(FileError::ListReplacesSource)
        << "リスト ファイル %1 が元のファイル %2 "
           "を置き換えてしまいます。別の保存先フォルダーまたはプレフィックスを選んで"
           "ください。";
    QTest::newRow("Japanese, cannot create")
        << int(wlJapanese) << int(FileError::CannotCreateListFile) << "ファイル %1 を作成できません";
}

// The layers below the window tell these errors in English; the window tells them in the user's language, with the
// files in their places.
void TestMainLanguages::errorsNameTheirFilesInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, error);
    QFETCH(QString, message);

    // The registry file lives in a folder of its own, apart from the folder that holds the source
    // and the list directory.
    QTemporaryDir folder;
    QTemporaryDir registryFolder;
    RegistryAt registry(registryFolder.filePath(QStringLiteral("registry.ini")));
    // The scripted dialogs answer the window instead of real ones: the file dialog returns the
    // names set with setNextFileNames, and the message box collects what the window tells.
    ScriptedMessageBox messages;
    ScriptedFileDialog files;
    ShowProgramInLanguage(TauAutoUpgraderLanguage(language));
    TfrmMain window({});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto click = [&](const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    };

    const QString source = folder.filePath(QStringLiteral("source.txt"));
    QVERIFY(writeContent(source, "a@example.org\n"));
    const QString lists = folder.filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(lists));
    // The name of the first list file a split into the lists directory is expected to write.
    const QString listFile = lists + QStringLiteral("/email1-0000001.txt");
    QString expected;
    // Picking the lists directory itself as the file to add gives the not-a-regular-file error at
    // once, before any split.
    if (FileError(error) == FileError::NotARegularFile) {
        files.setNextFileNames({lists});
        click("btnAdd");
        expected = message.arg(lists);
    } else {
        files.setNextFileNames({source});
        click("btnAdd");
        // Adding the real source must tell nothing, so the one message read at the end comes from
        // the split alone.
        QCOMPARE(messages.takeTexts(), QStringList());
        window.findChild<platform::DirectoryEdit*>(QStringLiteral("DestDirectory"))->setText(lists);
        if (FileError(error) == FileError::ListReplacesSource) {
            // The same file under the first list's name: the split would write over its own source.
            QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(listFile).constData()), 0);
            // The list file takes %1 and the source takes %2, matching the order in every
            // language's text, even where a translation puts them elsewhere in the sentence.
            expected = message.arg(listFile, source);
        } else {
            // A directory already sitting at the list file's path stops the split from creating
            // that file.
            QVERIFY(QDir().mkdir(listFile));
            expected = message.arg(listFile);
        }
        click("SplitNormal");
    }
    const QStringList told = messages.takeTexts();
    // Exactly one message must have been told for the error.
    QCOMPARE(told.size(), 1);
    // Only the first line is compared, so anything the window adds after a line break does not
    // change the result.
    QCOMPARE(told[0].section(u'\n', 0, 0), expected);
}

QTEST_MAIN(TestMainLanguages)
#include "TestMainLanguages.moc"
