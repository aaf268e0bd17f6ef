// The update check's three windows, driven as a user would: the upgrade question, the download wizard and the password
// window. Modal windows are answered from code queued before they open; message boxes are scripted.
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/LongWork.h"
#include "platform/desktop/WindowCaption.h"
#include "support/AnswerNextDialog.h"
#include "support/EventSpy.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"
#include "update/windows/UpdateWindows.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <functional>
#include <optional>

using namespace corvella;
using Button = platform::MessageBox::Button;

namespace {

// Drives the update check's upgrade question, download wizard and password window through one
// UpdateWindows the way a user would, and checks their texts, layout and answers. Top-level
// windows are found by object name and controls by child name, and act() turns a button name, a
// key or the close box into input. Each modal window is answered by a callback queued with
// answerNextDialog before the call that opens it. The callback copies what it sees into plain
// values and then answers, so the checks run after the window has gone. Message boxes go through
// ScriptedMessageBox or CallingMessageBox, and cleanup() requires that no window and no unchecked
// message box is left.
const QString kQuestionName = QStringLiteral("TauAutoUpgraderUpgradeMessageForm");
const QString kWizardName = QStringLiteral("TauAutoUpgraderWizardForm");
const QString kPasswordName = QStringLiteral("TauAutoUpgraderPasswordForm");
// The abort question's text with its CR break, compared as the message box receives it.
const QString kAbortQuestion = QStringLiteral("The update is not completed.\rWould you like to abort upgrading?");

// Returns the first top-level widget whose object name matches, or nullptr; tests use nullptr to
// show that a window has been freed.
QWidget* topLevel(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

// findChild searches all descendants by default, so a control inside a panel or box is found too;
// the result is nullptr when no child has that name and type.
template <class Control = QWidget> Control* part(QWidget* window, const char* name)
{
    return window->findChild<Control*>(name);
}

// Expects a QLabel of that name to exist in the window.
QString textOf(QWidget* window, const char* label)
{
    return part<QLabel>(window, label)->text();
}

// The geometry is relative to the control's parent, so for a button inside BottomPanel it is in
// panel coordinates, not window coordinates.
QRect geometryOf(QWidget* window, const char* control)
{
    return part(window, control)->geometry();
}

// What a user does to a window: a button by its name, a key, or the close box (Alt+F4 takes the same way).
void act(QWidget* window, const QString& how)
{
    // Keys go to the window itself, so they reach its default button or its Escape handling;
    // close() sends the same close event as the close box; any other text is taken as a button's
    // object name.
    if (how == "Escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else if (how == "Enter")
        QTest::keyClick(window, Qt::Key_Return);
    else if (how == "close box")
        window->close();
    else
        window->findChild<QPushButton*>(how)->click();
}

// A message box that runs `meanwhile` while the user is being asked, and is answered Yes.
class CallingMessageBox final : public platform::MessageBox
{
public:
    // Stores the callback that showBox runs each time a box would be shown.
    explicit CallingMessageBox(std::function<void()> meanwhile) : m_meanwhile(std::move(meanwhile)) {}

protected:
    // Ignores the caption, text, buttons and icon: it runs the callback while the question is open
    // and always answers Yes, whatever buttons were offered.
    Button showBox(const QString&, Buttons, Button, Icon, const QString&) override
    {
        m_meanwhile();
        return Yes;
    }

private:
    std::function<void()> m_meanwhile;
    // Declared after m_meanwhile, so members are built in this order and the callback is set
    // before the override is built from this box; the tests build one in a scope so that boxes
    // shown within it reach showBox.
    Override m_override{*this};
};

// The modal windows are looked at from inside their event loop, and checked once they have answered, so that a
// failed check cannot leave a window open.
struct QuestionSeen
{
    // Caption, Yes and Later.
    QStringList frame;
    QString text;
    QSize size;
    // The width the caption needs to show whole.
    int captionWidth = 0;
    QRect message, panel, yesButton, laterButton;
    // The height of the whole text, wrapped at the width it is shown in.
    int textHeight = 0;
    bool scrolls = false;
    // Each line fits the width the text is shown in, and scrolled to its end the text shows its last character.
    bool everyLineFits = false;
    bool endShown = false;
    bool frameOnScreen = false;
    bool onTop = false;
    bool yesIsDefault = false;

    // With no window the record stays empty, so a test can declare it before the dialog opens and
    // assign it inside the answering callback.
    explicit QuestionSeen(QWidget* window = nullptr)
    {
        if (!window)
            return;
        frame = QStringList{window->windowTitle(), part<QPushButton>(window, "YesBtn")->text(),
                            part<QPushButton>(window, "LaterBtn")->text()};
        auto* shown = part<QTextEdit>(window, "Message");
        text = shown->toPlainText();
        size = window->size();
        captionWidth = platform::captionWidth(window);
        message = shown->geometry();
        panel = geometryOf(window, "BottomPanel");
        yesButton = geometryOf(window, "YesBtn");
        laterButton = geometryOf(window, "LaterBtn");
        // The document's height is fractional and is rounded up to compare with integer geometry,
        // e.g. 47.2 becomes 48.
        textHeight = qCeil(shown->document()->size().height());
        // A scroll range above zero means the text is taller than its viewport.
        scrolls = shown->verticalScrollBar()->maximum() > 0;
        // idealWidth is the widest laid-out line; it stays within the viewport only if long words
        // were broken as well.
        everyLineFits = shown->document()->idealWidth() <= shown->viewport()->width();
        // Moving the cursor to the end and scrolling it into view mimics a reader scrolling down;
        // endShown then checks that the last character lies inside the viewport.
        shown->moveCursor(QTextCursor::End);
        shown->ensureCursorVisible();
        endShown = shown->viewport()->rect().contains(shown->cursorRect());
        // frameGeometry includes the window frame and title bar, so the whole frame must lie
        // within the screen's available area.
        frameOnScreen = window->screen()->availableGeometry().contains(window->frameGeometry());
        onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        yesIsDefault = part<QPushButton>(window, "YesBtn")->isDefault();
    }
};

// What of a window's texts does not show whole: a label narrower or lower than its text (a wrapped one lower than its
// lines), a label running into a field, a button too narrow for its text, a control running past the window's edge.
QStringList textsCut(QWidget* window)
{
    // Collects a readable line for each problem found, so one failure lists every cut text at
    // once.
    QStringList cut;
    // Maps a control into window coordinates, because labels and fields can sit in different
    // parents and their own geometry is parent-relative.
    const auto areaOf = [window](const QWidget* control) {
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString which = label->objectName() + " \"" + label->text() + '"';
        const QSize hint = label->sizeHint();
        // A wrapped label's size hint does not give its height at the current width, so
        // heightForWidth is used; e.g. a 200 px label wrapping to three 15 px lines needs 45 px.
        // An unwrapped label must meet its size hint in both directions.
        if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                              : label->width() < hint.width() || label->height() < hint.height())
            cut << which + " is cut";
        // Any overlap between a label and any line edit counts, wherever either sits in the
        // window.
        for (const QLineEdit* field : fields) {
            if (areaOf(label).intersects(areaOf(field)))
                cut << which + " runs into " + field->objectName();
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        // The option is built from the button itself, so the style computes the same contents area
        // it uses to draw the text.
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The '&' mnemonic markers are not drawn, so they are removed before measuring; "&Cancel"
        // is measured as "Cancel".
        if (button->fontMetrics().horizontalAdvance(QString(option.text).remove(u'&')) > contents.width())
            cut << button->objectName() + " \"" + button->text() + "\" is cut";
    }
    // Every descendant is checked against the window's own rectangle, nested controls included,
    // since areaOf maps each to window coordinates.
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!window->rect().contains(areaOf(control)))
            cut << control->objectName() + " runs past the window's edge";
    }
    return cut;
}

// A style whose boxes give their titles far more room than the usual styles do.
class TallBoxTitles final : public QProxyStyle
{
public:
    // How many extra pixels each group box leaves above its contents, far more than a title
    // usually takes.
    static constexpr int kExtra = 30;

    // Wraps Fusion so that everything but the group box contents area is drawn as Fusion draws it;
    // QApplication takes ownership when it is set.
    TallBoxTitles() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // Only the contents area of a group box moves down; its frame and title rectangles stay as
        // Fusion gives them.
        if (control == CC_GroupBox && part == SC_GroupBoxContents)
            rect.setTop(rect.top() + kExtra);
        return rect;
    }
};

} // namespace

// One UpdateWindows serves every test; cleanup() closes its windows after each one. m_aborts
// counts calls of the abort callback given to ShowWizard, and m_wizardExistedAtAbort records
// whether the wizard still existed during the last such call.
class TestUpdateWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // English is the default language; cleanup() sets it back after tests that change it.
    void initTestCase() { SetWizardLanguage(wlEnglish); }
    void init();
    void cleanup();

    void question_data();
    void question();
    void longMessageMakesQuestionTaller();
    void questionFitsTheScreen_data();
    void questionFitsTheScreen();
    void questionAnswer_data();
    void questionAnswer();
    void closeUpgradeWindowsFreesBothAndAsksNothing();

    void wizardTexts_data();
    void wizardTexts();
    void wizardShowsProgress();
    void wizardTextsSitInsideTheirBoxes_data();
    void wizardTextsSitInsideTheirBoxes();
    void wizardPictureAndStayOnTop_data();
    void wizardPictureAndStayOnTop();
    void closingWizardAsksToAbort_data();
    void closingWizardAsksToAbort();
    void finishedPage();
    void showingWizardAgainStartsOver();
    void waitForWizardClosed_data();
    void waitForWizardClosed();
    void waitEndedByTheProgramEndingIsNoOk();
    void engineFreesWizardWhileAsking();
    void withoutWizardNothingHappens();

    void passwordWindow_data();
    void passwordWindow();
    void passwordWindowAboveWizard_data();
    void passwordWindowAboveWizard();
    void engineFreesWizardWhileAskingPassword();
    void passwordAnswer_data();
    void passwordAnswer();
    void captionsShowWholeInEveryLanguage();
    void passwordTextsFitInEveryLanguage_data();
    void passwordTextsFitInEveryLanguage();

    void messageBoxes();
    void browserThenShell();

    void modalWindowsWaitForLongWork_data();
    void modalWindowsWaitForLongWork();

private:
    QWidget* showWizard(const TauAutoUpgraderWizard& settings = {});

    UpdateWindows m_windows;
    ScriptedMessageBox m_box;
    int m_aborts = 0;
    bool m_wizardExistedAtAbort = false;
};

// question() changes the application title, so every test starts from the same title and with the
// abort record cleared.
void TestUpdateWindows::init()
{
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    m_aborts = 0;
    m_wizardExistedAtAbort = false;
}

// The language is reset first so that a failed test cannot leave German for the next one. Closing
// the windows before the checks means a window left open still fails this test, not a later one.
void TestUpdateWindows::cleanup()
{
    SetWizardLanguage(wlEnglish);
    m_windows.CloseUpgradeWindows();
    // A message box that was shown but not taken and compared by the test fails it here.
    QVERIFY(m_box.takeShown().isEmpty());
    for (const QString& name : {kQuestionName, kWizardName, kPasswordName})
        QVERIFY2(!topLevel(name), qPrintable(name + " left behind"));
}

// The callback reads WizardExists when it is called, which shows whether the wizard was freed
// before or after the abort was reported. Returns nullptr if no wizard window was created.
QWidget* TestUpdateWindows::showWizard(const TauAutoUpgraderWizard& settings)
{
    m_windows.ShowWizard(settings, [this] {
        ++m_aborts;
        m_wizardExistedAtAbort = m_windows.WizardExists();
    });
    return topLevel(kWizardName);
}

// ---- the upgrade question

void TestUpdateWindows::question_data()
{
    // The language is passed as an int so that it can be stored as a test data column.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // Caption, Yes and Later.
    QTest::addColumn<QStringList>("frame");
    // Whether the caption needs more than the window's 330 pixels.
    QTest::addColumn<bool>("widened");

    // Shared by the English rows, which only differ in message and title.
    const QStringList english{"Application update wizard", "&Yes", "&Later"};
    QTest::newRow("English") << int(wlEnglish) << "Corvella"
                             << "Splits faster."
                             << "A newer version of Corvella was released.\n\nSplits faster.\n\nDo you want to update "
                                "your version with the latest one?"
                             << english << false;
    QTest::newRow("German") << int(wlGerman) << "Corvella"
                            << "Teilt schneller."
                            << "Eine neue Version von Corvella ist erschienen.\n\nTeilt schneller.\n\nMöchten Sie Ihre "
                               "Version auf die neueste aktualisieren?"
                            << QStringList{"Assistent für Programmaktualisierung", "&Ja", "&Später"} << true;
    // Without a message the two sentences stay one empty line apart.
    QTest::newRow("empty message") << int(wlEnglish) << "Corvella"
                                   << ""
                                   << "A newer version of Corvella was released.\n\nDo you want to update your "
                                      "version with the latest one?"
                                   << english << false;
    // With this title the expected text keeps "<AppTitle>" literally, not the title.
    QTest::newRow("placeholder title") << int(wlEnglish) << "Untitled Application 2"
                                       << "x"
                                       << "A newer version of <AppTitle> was released.\n\nx\n\nDo you want to update "
                                          "your version with the latest one?"
                                       << english << false;
    // Markup in the info file's message is shown as it stands, never interpreted.
    QTest::newRow("markup") << int(wlEnglish) << "Corvella"
                            << "<b>New</b>"
                            << "A newer version of Corvella was released.\n\n<b>New</b>\n\nDo you want to update "
                               "your version with the latest one?"
                            << english << false;
}

void TestUpdateWindows::question()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // Language and title are set before AskUpgrade so that the window is built with them.
    SetWizardLanguage(TauAutoUpgraderLanguage(language));
    platform::setApplicationTitle(title);

    // Filled in inside the dialog's event loop; Later answers no, so AskUpgrade must return false.
    QuestionSeen seen;
    answerNextDialog([&](QWidget* window) {
        seen = QuestionSeen(window);
        act(window, "LaterBtn");
    });
    QVERIFY(!m_windows.AskUpgrade(message));

    QTEST(seen.text, "text");
    QTEST(seen.frame, "frame");
    QVERIFY(seen.onTop);
    QVERIFY(seen.yesIsDefault);
    // 330 pixels wide, or as wide as the caption needs; the text as wide as the window leaves it and as tall as its
    // wrapped lines, the buttons' panel right below it, the buttons in its middle, and the window ending with the
    // panel.
    const int width = std::max(330, seen.captionWidth);
    QTEST(width > 330, "widened");
    QCOMPARE(seen.size.width(), width);
    // The text starts 53 px from the left and 5 px from the top, ends 11 px from the right edge,
    // and is exactly as tall as its wrapped text.
    QCOMPARE(seen.message, QRect(53, 5, width - 53 - 11, seen.textHeight));
    QVERIFY(!seen.scrolls);
    // QRect::bottom() is top + height - 1, so the panel starts on the very next pixel row and runs
    // the full width, 45 px high.
    QCOMPARE(seen.panel, QRect(0, seen.message.bottom() + 1, width, 45));
    QCOMPARE(seen.size.height(), seen.panel.bottom() + 1);
    // The buttons keep their drawn positions in a 330 px window and move by half the extra width
    // so that they stay centred.
    const int shift = (width - 330) / 2;
    QCOMPARE(seen.yesButton, QRect(86 + shift, 13, 75, 23));
    QCOMPARE(seen.laterButton, QRect(175 + shift, 13, 75, 23));
}

void TestUpdateWindows::longMessageMakesQuestionTaller()
{
    // The callback runs inside AskUpgrade, before it returns, so the captured record is filled in
    // by the time it is returned.
    const auto seenFor = [this](const QString& message) {
        QuestionSeen seen;
        answerNextDialog([&seen](QWidget* window) {
            seen = QuestionSeen(window);
            act(window, "LaterBtn");
        });
        m_windows.AskUpgrade(message);
        return seen;
    };
    const QuestionSeen shortOne = seenFor(QStringLiteral("Fixes."));
    // Twenty repeats of a 25-character sentence wrap over several lines at the window's width.
    const QuestionSeen longOne = seenFor(QStringLiteral("Splitting is faster now. ").repeated(20));

    QVERIFY(longOne.textHeight > shortOne.textHeight);
    // The window grows by exactly as much as the text does, so nothing else changes height.
    QCOMPARE(longOne.size.height() - shortOne.size.height(), longOne.textHeight - shortOne.textHeight);
    // The buttons move down with the panel, below the whole text.
    QCOMPARE(longOne.panel.bottom() + 1, longOne.size.height());
    // The button's geometry is in panel coordinates, so it is moved by the panel's top-left corner
    // before it is compared with the message.
    QVERIFY(longOne.yesButton.translated(longOne.panel.topLeft()).top() > longOne.message.bottom());
}

void TestUpdateWindows::questionFitsTheScreen_data()
{
    QTest::addColumn<QString>("message");
    QStringList lines;
    // Far more lines than any screen can show, so the window must scroll instead of growing.
    for (int line = 1; line <= 5000; ++line)
        lines.append(QStringLiteral("Line %1 of what is new.").arg(line));
    QTest::newRow("5,000 lines") << lines.join(u'\n');
    // One word with no break point: lines only fit if the text is broken inside words.
    QTest::newRow("a line of 3,000 characters without a space") << QString(3000, u'x');
    // The 18-character phrase 167 times gives 3,006 characters of ordinary words.
    QTest::newRow("a line of 3,000 characters in words") << QStringLiteral("Faster splitting. ").repeated(167);
}

// However long the message, the window and its frame stay on the screen with the buttons below the text, and the
// text scrolls and wraps so that every part of it can be read.
void TestUpdateWindows::questionFitsTheScreen()
{
    QFETCH(QString, message);
    QuestionSeen seen;
    answerNextDialog([&seen](QWidget* window) {
        seen = QuestionSeen(window);
        act(window, "YesBtn");
    });
    QVERIFY(m_windows.AskUpgrade(message));

    // The messages only make the window taller, so its frame must be held to the screen's
    // available area.
    QVERIFY(seen.frameOnScreen);
    QVERIFY(seen.text.contains(message));
    QVERIFY(seen.scrolls);
    QVERIFY(seen.everyLineFits);
    QVERIFY(seen.endShown);
    // The English caption fits in 330 px, so the window keeps that width here.
    QCOMPARE(seen.panel, QRect(0, seen.message.bottom() + 1, 330, 45));
    QCOMPARE(seen.size.height(), seen.panel.bottom() + 1);
}

void TestUpdateWindows::questionAnswer_data()
{
    // The question's Yes button is its default button, which is why Enter answers yes.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("upgrade");
    QTest::newRow("Yes") << "YesBtn" << true;
    QTest::newRow("Enter takes the default button") << "Enter" << true;
    QTest::newRow("Later") << "LaterBtn" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("close box") << "close box" << false;
}

void TestUpdateWindows::questionAnswer()
{
    QFETCH(QString, how);
    answerNextDialog([how](QWidget* window) { act(window, how); });
    // The answer must match the column whichever way the window was left.
    QTEST(m_windows.AskUpgrade(QStringLiteral("Fixes.")), "upgrade");
    // Freed as soon as it has answered.
    QVERIFY(!topLevel(kQuestionName));
}

void TestUpdateWindows::closeUpgradeWindowsFreesBothAndAsksNothing()
{
    // The wizard is shown first, so the engine's CloseUpgradeWindows, called from inside the
    // question's event loop, must free both windows.
    QVERIFY(showWizard());
    answerNextDialog([this](QWidget*) { m_windows.CloseUpgradeWindows(); });
    QVERIFY(!m_windows.AskUpgrade(QStringLiteral("Fixes.")));
    QVERIFY(!topLevel(kQuestionName));
    QVERIFY(!m_windows.WizardExists());
    QVERIFY(!topLevel(kWizardName));
    // Lets any deferred deletion or queued call run, so that an abort reported late would still be
    // counted below.
    QCoreApplication::processEvents();
    // Closing by the engine is neither an abort nor a reason to ask the user.
    QCOMPARE(m_aborts, 0);
    QVERIFY(m_box.takeShown().isEmpty());
}

// ---- the download wizard

void TestUpdateWindows::wizardTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    // Order of the texts: caption, page title, the two box titles, the address label, time left,
    // Next and Cancel.
    QTest::newRow("English")
        << int(wlEnglish)
        << QStringList{"Application update wizard", "Downloading files...", " Current file ", " All files ",
                       "Downloading file from",     "Preparing. . .",       "&Next >",        "&Cancel"};
    QTest::newRow("German") << int(wlGerman)
                            << QStringList{"Assistent für Programmaktualisierung",
                                           "Dateien werden heruntergeladen...",
                                           " Aktuelle Datei ",
                                           " Alle Dateien ",
                                           "Datei wird heruntergeladen von",
                                           "Vorbereitung. . .",
                                           "&Weiter >",
                                           "&Abbrechen"};
}

void TestUpdateWindows::wizardTexts()
{
    QFETCH(int, language);
    SetWizardLanguage(TauAutoUpgraderLanguage(language));
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    QVERIFY(m_windows.WizardExists());
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    // The wizard keeps its drawn size in both languages.
    QCOMPARE(wizard->size(), QSize(463, 281));

    auto* finish = part<QPushButton>(wizard, "FinishBtn");
    auto* cancel = part<QPushButton>(wizard, "CancelBtn");
    // Gathered in the same order as the data column so that one comparison checks them all.
    const QStringList texts{wizard->windowTitle(),
                            textOf(wizard, "WizardTitle"),
                            part<QGroupBox>(wizard, "LCurrentFile")->title(),
                            part<QGroupBox>(wizard, "LAllFiles")->title(),
                            textOf(wizard, "LDownloadingFileFrom"),
                            textOf(wizard, "EstimatedTimeLeftLab"),
                            finish->text(),
                            cancel->text()};
    QTEST(texts, "texts");
    // AfterNote only gets text on the finished page.
    QVERIFY(textOf(wizard, "AfterNote").isEmpty());
    QVERIFY(!finish->isEnabled());
    QVERIFY(cancel->isEnabled());
    // Cancel is the default button while Next is disabled.
    QVERIFY(cancel->isDefault());
    QVERIFY(part(wizard, "LCurrentFile")->isVisible());
    QVERIFY(part(wizard, "LAllFiles")->isVisible());
}

void TestUpdateWindows::wizardShowsProgress()
{
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    m_windows.SetWizardFile(QStringLiteral("https://updates.example/corvella.bin"),
                            QStringLiteral("Downloading 1 of 2"));
    m_windows.SetWizardFileSize(QStringLiteral("File size: 1.5 Kb"));
    // Giving a file and its size leaves the time-left label at its preparing text until progress
    // gives it a time.
    QCOMPARE(textOf(wizard, "EstimatedTimeLeftLab"), "Preparing. . .");
    m_windows.SetWizardProgress(40, 20, QStringLiteral("Transfer rate: 3.0 Kb/s"),
                                QStringLiteral("Estimated time left: 0:00:07"));

    auto* address = part<QLineEdit>(wizard, "FileURL");
    QCOMPARE(address->text(), "https://updates.example/corvella.bin");
    QCOMPARE(textOf(wizard, "AllDownloading"), "Downloading 1 of 2");
    QCOMPARE(textOf(wizard, "FileSizeLab"), "File size: 1.5 Kb");
    QCOMPARE(textOf(wizard, "TransferRateLab"), "Transfer rate: 3.0 Kb/s");
    QCOMPARE(textOf(wizard, "EstimatedTimeLeftLab"), "Estimated time left: 0:00:07");
    QCOMPARE(part<QProgressBar>(wizard, "ProgressCurrentFile")->value(), 40);
    QCOMPARE(part<QProgressBar>(wizard, "ProgressAllFiles")->value(), 20);

    // The address cannot be edited, and Tab passes it by.
    QVERIFY(!(address->focusPolicy() & Qt::TabFocus));
    address->setFocus();
    // Typing, deleting and pasting each would change an editable field, so unchanged text shows
    // that it is read-only.
    QTest::keyClicks(address, "x");
    QTest::keyClick(address, Qt::Key_Backspace);
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(address->text(), "https://updates.example/corvella.bin");
}

void TestUpdateWindows::wizardTextsSitInsideTheirBoxes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("language");
    // Three styles in two languages make six rows.
    for (const QString style : {"Fusion", "Windows", "tall box titles"}) {
        QTest::addRow("%s, English", qPrintable(style)) << style << int(wlEnglish);
        QTest::addRow("%s, German", qPrintable(style)) << style << int(wlGerman);
    }
}

// Each box's title and frame run around its texts, address and bar, never through them, whatever room the style
// gives the boxes' titles and frames; a box the style leaves too little room grows, and what lies below it moves down.
// The test runs once more on a screen scaled twice over.
void TestUpdateWindows::wizardTextsSitInsideTheirBoxes()
{
    QFETCH(QString, style);
    QFETCH(int, language);
    // The scope guard restores the previous style even when a QVERIFY returns from the test early.
    const QString styleBefore = QApplication::style()->name();
    if (style == QLatin1String("tall box titles"))
        QApplication::setStyle(new TallBoxTitles);
    else
        QApplication::setStyle(style);
    const auto restoreStyle = qScopeGuard([&styleBefore] { QApplication::setStyle(styleBefore); });
    SetWizardLanguage(TauAutoUpgraderLanguage(language));
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    // The texts come from the loaded messages of the selected language, so the German rows lay out
    // German widths.
    m_windows.SetWizardFile(QStringLiteral("https://updates.example/corvella.bin"),
                            FmtLoadMsg(msgDownloadingOf, {1, 1}));
    m_windows.SetWizardFileSize(FmtLoadMsg(msgFileSize, {1.5}));
    m_windows.SetWizardProgress(40, 40, FmtLoadMsg(msgTransferRate, {3.0}), FmtLoadMsg(msgTimeLeft, {0, 0, 7}));
    // Waits until the window is shown so that its layout has been applied before geometries are
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(wizard));

    for (const char* name : {"LCurrentFile", "LAllFiles"}) {
        const auto* box = part<QGroupBox>(wizard, name);
        // Direct children only: each is checked against the box's contents rectangle and against
        // its siblings.
        const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            const QString which = QLatin1String(name) + '/' + control->objectName();
            const QRect area = control->geometry();
            QVERIFY2(box->contentsRect().contains(area), qPrintable(which));
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(which));
                QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(which));
            }
            // Every pair of siblings is compared, and a control is only excused from overlapping
            // itself.
            for (const QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(area),
                         qPrintable(which + " covers " + other->objectName()));
        }
    }
    // Top to bottom, each box, the bevel and the Cancel button must end above where the next
    // begins, so a box that grows pushes the rest down.
    const QList<const char*> column{"LCurrentFile", "LAllFiles", "Bevel1", "CancelBtn"};
    for (qsizetype index = 1; index < column.size(); ++index)
        QVERIFY2(geometryOf(wizard, column[index - 1]).bottom() < geometryOf(wizard, column[index]).top(),
                 column[index]);
    QVERIFY(wizard->rect().contains(geometryOf(wizard, "CancelBtn")));
}

void TestUpdateWindows::wizardPictureAndStayOnTop_data()
{
    QTest::addColumn<bool>("ownPicture");
    QTest::addColumn<bool>("stayOnTop");
    QTest::newRow("own picture, on top") << true << true;
    QTest::newRow("our picture, not on top") << false << false;
}

void TestUpdateWindows::wizardPictureAndStayOnTop()
{
    QFETCH(bool, ownPicture);
    QFETCH(bool, stayOnTop);
    // A settings record with no picture leaves the wizard's own picture in place.
    TauAutoUpgraderWizard settings;
    settings.StayOnTop = stayOnTop;
    if (ownPicture) {
        settings.Pic118x218 = QImage(118, 218, QImage::Format_RGB32);
        settings.Pic118x218.fill(Qt::red);
    }
    QWidget* wizard = showWizard(settings);
    QVERIFY(wizard);

    auto* image = part<QLabel>(wizard, "Image1");
    // The picture sits at 1,1 at its full 118 x 218 size whichever image is used.
    QCOMPARE(image->geometry(), QRect(1, 1, 118, 218));
    const QImage shown = image->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(118, 218));
    // Only the own picture is filled red, so its middle pixel tells which image is shown.
    QCOMPARE(shown.pixelColor(60, 100) == QColor(Qt::red), ownPicture);
    QCOMPARE(wizard->windowFlags().testFlag(Qt::WindowStaysOnTopHint), stayOnTop);
}

void TestUpdateWindows::closingWizardAsksToAbort_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("answer");
    // Three ways of closing, each answered No and Yes, plus the finished page closed by the close
    // box: eight rows.
    for (const QString how : {"close box", "Escape", "CancelBtn"}) {
        QTest::addRow("%s, No", qPrintable(how)) << how << false << int(Button::No);
        QTest::addRow("%s, Yes", qPrintable(how)) << how << false << int(Button::Yes);
    }
    QTest::newRow("finished, close box, No") << "close box" << true << int(Button::No);
    QTest::newRow("finished, close box, Yes") << "close box" << true << int(Button::Yes);
}

void TestUpdateWindows::closingWizardAsksToAbort()
{
    QFETCH(QString, how);
    QFETCH(bool, finished);
    QFETCH(int, answer);
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    if (finished)
        m_windows.ShowWizardFinished();

    // The answer is queued before the close so that the scripted box uses it when the question
    // comes.
    m_box.setNextAnswer(Button(answer));
    act(wizard, how);
    // The question comes from the event loop, once the close has been turned down.
    QCoreApplication::processEvents();
    // The question bears the application title set in init() as its caption and a question icon.
    const QList<ScriptedMessageBox::Shown> asked{{"Corvella", kAbortQuestion, platform::MessageBox::Question}};
    QCOMPARE(m_box.takeShown(), asked);

    if (answer == Button::No) {
        QCoreApplication::processEvents();
        QVERIFY(m_windows.WizardExists());
        QVERIFY(wizard->isVisible());
        // The download goes on.
        m_windows.SetWizardProgress(60, 30, QString(), QString());
        QCOMPARE(part<QProgressBar>(wizard, "ProgressCurrentFile")->value(), 60);
        QCOMPARE(m_aborts, 0);
    } else {
        // The wizard is freed after the question returns, so the check polls until it is gone or
        // the timeout ends.
        QTRY_VERIFY(!m_windows.WizardExists());
        QVERIFY(!topLevel(kWizardName));
        QCOMPARE(m_aborts, 1);
        // The wizard was already freed when the abort callback ran.
        QVERIFY(!m_wizardExistedAtAbort);
    }
}

void TestUpdateWindows::finishedPage()
{
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    // Full progress first, as at the end of a real download, then the finished page.
    m_windows.SetWizardProgress(100, 100, QString(), QString());
    m_windows.ShowWizardFinished();

    QCOMPARE(textOf(wizard, "WizardTitle"), "Upgrade completed!");
    auto* note = part<QLabel>(wizard, "AfterNote");
    // The text's CR line breaks, as Qt shows them.
    QCOMPARE(note->text(),
             "The update of Corvella has been successfully completed.\n\nPress the OK button to restart program.");
    QVERIFY(note->isVisible());
    // The note is at least as tall as its wrapped text needs at its width.
    QVERIFY(note->height() >= note->heightForWidth(note->width()));
    QVERIFY(!part(wizard, "LCurrentFile")->isVisible());
    QVERIFY(!part(wizard, "LAllFiles")->isVisible());
    auto* finish = part<QPushButton>(wizard, "FinishBtn");
    QCOMPARE(finish->text(), "&OK");
    QVERIFY(finish->isEnabled());
    // OK has the focus, so Enter or Space finishes.
    QCOMPARE(wizard->focusWidget(), finish);
    QVERIFY(!part(wizard, "CancelBtn")->isEnabled());

    // Finishing lets the update install: no question, no abort.
    finish->click();
    QTRY_VERIFY(!m_windows.WizardExists());
    QCOMPARE(m_aborts, 0);
}

void TestUpdateWindows::showingWizardAgainStartsOver()
{
    // The wizard is left on its finished page before it is shown a second time.
    QWidget* wizard = showWizard();
    m_windows.ShowWizardFinished();
    // Showing it again reuses the same window and resets it to the download page.
    QCOMPARE(showWizard(), wizard);
    QCOMPARE(textOf(wizard, "WizardTitle"), "Downloading files...");
    QVERIFY(textOf(wizard, "AfterNote").isEmpty());
    QVERIFY(part(wizard, "LCurrentFile")->isVisible());
    QVERIFY(!part(wizard, "FinishBtn")->isEnabled());
    QVERIFY(part(wizard, "CancelBtn")->isEnabled());
    int wizards = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        wizards += window->objectName() == kWizardName;
    QCOMPARE(wizards, 1);
}

void TestUpdateWindows::waitForWizardClosed_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("aborts");
    // Whether the wait tells the engine to go on and install.
    QTest::addColumn<bool>("byOk");
    // Columns: the steps, how many abort questions are asked, how many aborts are reported, and
    // the wait's result.
    QTest::newRow("finished") << QStringList{"FinishBtn"} << 0 << 0 << true;
    QTest::newRow("refused close, then finished") << QStringList{"close box, No", "FinishBtn"} << 1 << 0 << true;
    // The engine reads its abort flag as soon as the wait is over.
    QTest::newRow("aborted") << QStringList{"close box, Yes"} << 1 << 1 << false;
}

void TestUpdateWindows::waitForWizardClosed()
{
    QFETCH(QStringList, steps);
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    // The finished page enables OK, so FinishBtn can end the wait.
    m_windows.ShowWizardFinished();
    // One step after the other, each once the one before has been answered.
    int delay = 0;
    for (const QString& step : steps) {
        const QStringList action = step.split(QStringLiteral(", "));
        if (action.size() > 1)
            m_box.setNextAnswer(action[1] == "Yes" ? Button::Yes : Button::No);
        // Each timer is tied to the wizard, so it is dropped if the wizard is freed before it
        // fires; the steps fire 100 ms apart inside the wait's loop.
        QTimer::singleShot(delay, wizard, [wizard, how = action[0]] { act(wizard, how); });
        delay += 100;
    }
    // Blocks in its own event loop until the wizard closes, and returns true only when it closed
    // by OK.
    QTEST(m_windows.WaitForWizardClosed(), "byOk");
    QVERIFY(!m_windows.WizardExists());
    // Every abort question asked during the wait is taken here, so cleanup() finds none.
    QTEST(int(m_box.takeShown().size()), "questions");
    QTEST(m_aborts, "aborts");
}

// A termination signal ends the program's event loop with QCoreApplication::exit, which ends every loop running, the
// wait's as well. The wait is entered from the program's own loop, as the engine enters it.
void TestUpdateWindows::waitEndedByTheProgramEndingIsNoOk()
{
    QVERIFY(showWizard());
    m_windows.ShowWizardFinished();
    bool waited = false;
    bool byOk = true;
    // The wait runs inside a timer of the program's own loop, as the engine enters it.
    QTimer::singleShot(0, qApp, [this, &waited, &byOk] {
        // Queued before the wait starts, so exit fires inside the wait's loop; exit ends both that
        // loop and exec() below.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        byOk = m_windows.WaitForWizardClosed();
        waited = true;
    });
    QCoreApplication::exec();
    // waited shows that the wait returned, and byOk that it did not count as finishing by OK.
    QVERIFY(waited);
    QVERIFY(!byOk);
    // Ending the program is not an abort.
    QCOMPARE(m_aborts, 0);
}

void TestUpdateWindows::engineFreesWizardWhileAsking()
{
    QWidget* wizard = showWizard();
    QVERIFY(wizard);
    {
        // The engine frees the windows while the user is being asked.
        CallingMessageBox box([this] { m_windows.CloseUpgradeWindows(); });
        // Closing the wizard asks whether to abort; while asking, the box frees every upgrade
        // window and then answers Yes.
        wizard->close();
        QCoreApplication::processEvents();
    }
    // Runs the calls queued by the close once the box has gone, so a late abort would be counted.
    QCoreApplication::processEvents();
    QVERIFY(!m_windows.WizardExists());
    QCOMPARE(m_aborts, 0);
}

void TestUpdateWindows::withoutWizardNothingHappens()
{
    // With no wizard each of these calls changes nothing, and the wait returns false at once.
    m_windows.SetWizardFile(QStringLiteral("https://updates.example/corvella.bin"), QStringLiteral("1 of 1"));
    m_windows.SetWizardFileSize(QStringLiteral("File size: 1.5 Kb"));
    m_windows.SetWizardProgress(50, 50, QString(), QString());
    m_windows.ShowWizardFinished();
    QVERIFY(!m_windows.WaitForWizardClosed());
    QVERIFY(!m_windows.WizardExists());
    QVERIFY(!topLevel(kWizardName));
}

// ---- the password window

void TestUpdateWindows::passwordWindow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    // Whether the window grows wider than drawn, for a label's text that needs more room.
    QTest::addColumn<bool>("widened");
    QTest::newRow("English") << int(wlEnglish)
                             << QStringList{"Enter password",
                                            "Access to remote file \"setup.exe\" is password protected.\n\nPlease "
                                            "enter your username and password (received after registration) to "
                                            "continue software upgrade.",
                                            "User Name",
                                            "Password",
                                            "&OK",
                                            "&Cancel"}
                             << false;
    QTest::newRow("German") << int(wlGerman)
                            << QStringList{"Kennwort eingeben",
                                           "Der Zugriff auf die Datei \"setup.exe\" ist kennwortgeschützt.\n\nBitte "
                                           "geben Sie Ihren Benutzernamen und Ihr Kennwort (bei der Registrierung "
                                           "erhalten) ein, um die Aktualisierung fortzusetzen.",
                                           "Benutzername",
                                           "Kennwort",
                                           "&OK",
                                           "&Abbrechen"}
                            << true;
}

void TestUpdateWindows::passwordWindow()
{
    QFETCH(int, language);
    SetWizardLanguage(TauAutoUpgraderLanguage(language));

    // Filled in by the callback in the dialog's own loop and checked after Cancel has closed it.
    QStringList texts;
    QString username, password;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QSize size;
    QRect label, panel;
    int textHeight = 0;
    answerNextDialog([&](QWidget* window) {
        texts = QStringList{window->windowTitle(),
                            textOf(window, "Label1"),
                            textOf(window, "UsernameLab"),
                            textOf(window, "PasswordLab"),
                            part<QPushButton>(window, "OKBtn")->text(),
                            part<QPushButton>(window, "CancelBtn")->text()};
        username = part<QLineEdit>(window, "UsernameEdit")->text();
        password = part<QLineEdit>(window, "PasswordEdit")->text();
        echo = part<QLineEdit>(window, "PasswordEdit")->echoMode();
        size = window->size();
        label = geometryOf(window, "Label1");
        panel = geometryOf(window, "BottomPanel");
        // The height the label's text needs at the width it was given.
        textHeight = part(window, "Label1")->heightForWidth(label.width());
        act(window, "CancelBtn");
    });
    // Cancel gives no credentials; the user name given here is expected in the user field.
    QVERIFY(!m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann")));

    QTEST(texts, "texts");
    QCOMPARE(username, "ann");
    QVERIFY(password.isEmpty());
    QCOMPARE(echo, QLineEdit::Password);
    // 297 px is the drawn width; only German needs more for a label's text.
    QTEST(size.width() > 297, "widened");
    QVERIFY(size.width() >= 297);
    // The explanation starts 45 px from the left, 5 px from the top, ends 11 px from the right
    // edge, and is exactly as tall as its text.
    QCOMPARE(label, QRect(45, 5, size.width() - 45 - 11, textHeight));
    // The fields and buttons panel starts right under the text, 98 px high, and the window ends
    // with it.
    QCOMPARE(panel, QRect(0, label.bottom() + 1, size.width(), 98));
    QCOMPARE(size.height(), panel.bottom() + 1);
}

void TestUpdateWindows::passwordWindowAboveWizard_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<bool>("wizardOnTop");
    QTest::newRow("wizard on top") << true << true;
    QTest::newRow("wizard not on top") << true << false;
    QTest::newRow("no wizard") << false << false;
}

// Asked while the wizard shows, the password window is the wizard's dialog: a window manager keeps it above the wizard
// (on top as the wizard is), and it has the focus. Without a wizard it belongs to no window.
void TestUpdateWindows::passwordWindowAboveWizard()
{
    // Only rows with a wizard show one, on top or not.
    QFETCH(bool, wizard);
    QFETCH(bool, wizardOnTop);
    QWidget* owner = nullptr;
    if (wizard) {
        TauAutoUpgraderWizard settings;
        settings.StayOnTop = wizardOnTop;
        owner = showWizard(settings);
        QVERIFY(owner);
        QVERIFY(QTest::qWaitForWindowExposed(owner));
    }

    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    bool modal = false;
    bool onTop = false;
    bool active = false;
    answerNextDialog([&](QWidget* window) {
        parent = window->parentWidget();
        transientParent = window->windowHandle()->transientParent();
        modal = window->isModal();
        onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Polls until the password window becomes active or the wait times out, and records which
        // came first.
        active = QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
        act(window, "CancelBtn");
    });
    QVERIFY(!m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann")));

    // The wizard is the parent when shown, nullptr when not.
    QCOMPARE(parent, owner);
    if (owner)
        QCOMPARE(transientParent, owner->windowHandle());
    QVERIFY(modal);
    QCOMPARE(onTop, wizardOnTop);
    QVERIFY(active);
    QCOMPARE(m_windows.WizardExists(), wizard);
}

// The engine frees its windows while the password window asks, freeing it with the wizard: what was typed is not
// taken, as if the user had cancelled.
void TestUpdateWindows::engineFreesWizardWhileAskingPassword()
{
    QVERIFY(showWizard());
    bool outlivedWizard = false;
    answerNextDialog([&](QWidget* window) {
        // QPointer becomes null when the window is deleted, which shows whether
        // CloseUpgradeWindows freed it.
        const QPointer<QWidget> form(window);
        QTest::keyClicks(part<QLineEdit>(window, "PasswordEdit"), "s3cret");
        m_windows.CloseUpgradeWindows();
        outlivedWizard = form;
        // OK is clicked only on a window that survived; had it survived, the typed password would
        // come back and the check below would fail.
        if (form)
            act(form, "OKBtn");
    });
    QVERIFY(!m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann")));
    QVERIFY(!outlivedWizard);
    QVERIFY(!m_windows.WizardExists());
    QVERIFY(!topLevel(kPasswordName));
    QCoreApplication::processEvents();
    QCOMPARE(m_aborts, 0);
}

void TestUpdateWindows::captionsShowWholeInEveryLanguage()
{
    // Reads whether the caption fits before answering; the password window has CancelBtn, the
    // question LaterBtn.
    const auto captionShows = [](QWidget* window) {
        const bool shows = window->width() >= platform::captionWidth(window);
        act(window, window->findChild<QPushButton*>(QStringLiteral("CancelBtn")) ? "CancelBtn" : "LaterBtn");
        return shows;
    };
    // Every language value from wlEnglish to kLanguageCount, inclusive.
    for (int language = wlEnglish; language <= kLanguageCount; ++language) {
        SetWizardLanguage(TauAutoUpgraderLanguage(language));
        bool questionCaptionShows = false;
        answerNextDialog([&](QWidget* window) { questionCaptionShows = captionShows(window); });
        m_windows.AskUpgrade(QStringLiteral("Fixes."));
        bool passwordCaptionShows = false;
        answerNextDialog([&](QWidget* window) { passwordCaptionShows = captionShows(window); });
        m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann"));
        // A failure names the caption that does not fit.
        QVERIFY2(questionCaptionShows && passwordCaptionShows, qPrintable(LoadMsg(msgWizardCaption)));
    }
}

void TestUpdateWindows::passwordTextsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = wlEnglish; language <= kLanguageCount; ++language)
        QTest::addRow("%s", qPrintable(LocaleOf(TauAutoUpgraderLanguage(language)).name())) << language;
}

// Every text of the password window shows whole in every language. Text takes other widths on a screen scaled twice
// over, where the test runs once more.
void TestUpdateWindows::passwordTextsFitInEveryLanguage()
{
    QFETCH(int, language);
    SetWizardLanguage(TauAutoUpgraderLanguage(language));
    QStringList cut;
    // The checks run while the window is open, and the problems are kept for after it has closed.
    answerNextDialog([&cut](QWidget* window) {
        cut = textsCut(window);
        act(window, "CancelBtn");
    });
    m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann"));
    // On failure every cut text is listed, one per line.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestUpdateWindows::passwordAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << "OKBtn" << true;
    QTest::newRow("Enter takes the default button") << "Enter" << true;
    QTest::newRow("Cancel") << "CancelBtn" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("close box") << "close box" << false;
}

void TestUpdateWindows::passwordAnswer()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);

    answerNextDialog([how](QWidget* window) {
        auto* username = part<QLineEdit>(window, "UsernameEdit");
        // The field comes filled with the user name given to AskPassword, so it is cleared before
        // another is typed.
        username->clear();
        QTest::keyClicks(username, "bob");
        QTest::keyClicks(part<QLineEdit>(window, "PasswordEdit"), "s3cret");
        act(window, how);
    });
    const std::optional<HttpCredentials> entered =
        m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann"));
    // Only OK and Enter return credentials, and then exactly what was typed.
    QCOMPARE(entered.has_value(), accepted);
    if (entered) {
        QCOMPARE(entered->userName, "bob");
        QCOMPARE(entered->password, "s3cret");
    }
    QVERIFY(!topLevel(kPasswordName));
}

// ---- message boxes and the browser

// Errors bear the wizard's caption in the selected language; the question whether to skip a file is a warning.
void TestUpdateWindows::messageBoxes()
{
    // The local box is built after the member m_box, and the expected list below is taken from it,
    // so the shows reach this one.
    ScriptedMessageBox box;
    SetWizardLanguage(wlFrench);
    m_windows.ShowError(QStringLiteral("Le disque est plein."));
    // The first skip question is answered No; the second, with no answer set, comes back true.
    box.setNextAnswer(ScriptedMessageBox::No);
    QVERIFY(!m_windows.AskSkipFile(QStringLiteral("Ignorer ?"), QStringLiteral("Erreur #404")));
    QVERIFY(m_windows.AskSkipFile(QStringLiteral("Ignorer ?"), QStringLiteral("Erreur #404")));
    m_windows.ShowInformation(QStringLiteral("Lancez l'installation."), QStringLiteral("Installation"));
    // Errors bear the French wizard caption, the skip question takes its second argument as
    // caption and its first as text, and information takes its given title.
    const QList<ScriptedMessageBox::Shown> expected{
        {"Assistant de mise à jour", "Le disque est plein.", ScriptedMessageBox::Critical},
        {"Erreur #404", "Ignorer ?", ScriptedMessageBox::Warning},
        {"Erreur #404", "Ignorer ?", ScriptedMessageBox::Warning},
        {"Installation", "Lancez l'installation.", ScriptedMessageBox::Information}};
    QCOMPARE(box.takeShown(), expected);
}

// The browser program first; the desktop's handler only when it could not be started.
void TestUpdateWindows::browserThenShell()
{
    RecordingUrlOpener opener;
    // The browser program fails, so the shell handler is tried next.
    opener.setNextResult(false);
    m_windows.OpenInBrowser("http://corvella.example/download");
    const QList<RecordingUrlOpener::Opened> opened = opener.takeOpened();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0).way, platform::UrlOpener::BrowserProgram);
    QCOMPARE(opened.at(1).way, platform::UrlOpener::Shell);
    // The same address reaches the shell handler, as a standard string.
    QCOMPARE(opened.at(1).url, std::string("http://corvella.example/download"));
}

// ---- long work under way

void TestUpdateWindows::modalWindowsWaitForLongWork_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("programEnds");
    // Five windows, each with the work ending or the program ending first: ten rows.
    for (const QString window : {"upgrade question", "password window", "error", "information", "skip question"}) {
        QTest::addRow("%s, work ends", qPrintable(window)) << window << false;
        QTest::addRow("%s, program ends", qPrintable(window)) << window << true;
    }
}

// Shown while long work runs, a modal window could not be answered, and it would keep the user from the work's
// Cancel: each waits for the work to end, shows then and takes the user's answer. When the program is told to end
// first, it never shows, and a question answers as cancelled. The windows are asked for from the program's own event
// loop, as the engine asks for them.
void TestUpdateWindows::modalWindowsWaitForLongWork()
{
    QFETCH(QString, window);
    QFETCH(bool, programEnds);
    // The work runs while the optional holds a value; reset() ends it.
    std::optional<platform::LongWork> work(std::in_place);
    // Whether long work still ran, for each window shown.
    QList<bool> shownDuringWork;
    // Watches Show events of the question and the password window, records whether work still ran,
    // and answers each from a zero timer tied to the window, so the timer is dropped if the window
    // goes first.
    const EventSpy forms([&](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::Show ||
            (watched->objectName() != kQuestionName && watched->objectName() != kPasswordName))
            return;
        shownDuringWork.append(work.has_value());
        auto* form = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, form, [form] { act(form, form->objectName() == kQuestionName ? "YesBtn" : "OKBtn"); });
    });
    // Message boxes record the same fact and answer Yes.
    const CallingMessageBox boxes([&] { shownDuringWork.append(work.has_value()); });
    // The answer of a question; nothing for a message.
    const auto ask = [&]() -> std::optional<bool> {
        if (window == "upgrade question")
            return m_windows.AskUpgrade(QStringLiteral("Fixes."));
        if (window == "password window")
            return m_windows.AskPassword(QStringLiteral("setup.exe"), QStringLiteral("ann")).has_value();
        if (window == "skip question")
            return m_windows.AskSkipFile(QStringLiteral("Skip it?"), QStringLiteral("Error #404"));
        if (window == "error")
            m_windows.ShowError(QStringLiteral("The disk is full."));
        else
            m_windows.ShowInformation(QStringLiteral("Run the setup."), QStringLiteral("Setup"));
        return std::nullopt;
    };

    std::optional<bool> answer;
    bool returned = false;
    // Whatever of the script is left undone goes with the test.
    const QObject script;
    // Inside the program's loop: the inner timer is queued first, then ask() waits for the work,
    // and the inner timer fires during that wait, either ending the program or ending the work.
    QTimer::singleShot(0, &script, [&] {
        QTimer::singleShot(0, &script, [&] {
            if (programEnds)
                QCoreApplication::exit(0);
            else
                work.reset();
        });
        answer = ask();
        returned = true;
        // When the work ended, the window has shown and answered, so the program's loop must still
        // be left here.
        if (!programEnds)
            QCoreApplication::exit(0);
    });
    QCoreApplication::exec();

    QVERIFY(returned);
    // With the work ended first, the window shows once, after the work; with the program ended
    // first, none shows.
    QCOMPARE(shownDuringWork, programEnds ? QList<bool>() : QList<bool>{false});
    // Questions answer yes once shown and as cancelled when the program ends; messages leave no
    // answer.
    if (answer)
        QCOMPARE(*answer, !programEnds);
}

// Creates the QApplication the widgets need and runs every test slot.
QTEST_MAIN(TestUpdateWindows)
#include "TestUpdateWindows.moc"
