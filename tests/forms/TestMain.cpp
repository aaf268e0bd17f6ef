/*
 * Drives the main window of a mailing-list splitter through Qt Test and checks what a user would
 * see and get: rows, totals, messages, beeps, opened addresses and the list files written. Each
 * test slot gets a fresh window, a fresh temporary folder and its own registry file from init, and
 * cleanup tears them down and empties the scripted message box, file dialog, beep counter and
 * address opener that answer for the user. Files are written with writeLines and read back with
 * filesIn and contentOf. ProgressDialogWatcher spies on the progress dialog being shown and
 * answers it by a zero-delay timer. That lets tests cancel, close or exit while counting or
 * splitting runs on an endless source.
 */
#include "env/BrandTitle.h"
#include "forms/Main.h"
#include "forms/SourceListView.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/DirectoryEdit.h"
#include "platform/desktop/WindowCaption.h"
#include "platform/desktop/WindowPlacement.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringProtection.h"
#include "splitter/ListFileName.h"
#include "support/AwaitWorkers.h"
#include "support/EndlessSource.h"
#include "support/EventSpy.h"
#include "support/FileContent.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvella;
using platform::MessageBox;

namespace {

QString writeLines(const QTemporaryDir& folder, const QString& name, int lines)
{
    QByteArray bytes;
    for (int line = 1; line <= lines; ++line)
        bytes += QByteArray::number(line) + "@example.org\n";
    const QString path = folder.filePath(name);
    // qFail records the failure but returns here, not from the caller, so the caller goes on with
    // a path that may hold nothing.
    if (!writeContent(path, bytes))
        QTest::qFail(qPrintable("cannot write " + path), __FILE__, __LINE__);
    return path;
}

// Plain and hidden files only, sorted by name, so the results compare in order with expected list
// names. Subfolders are left out, which is why a folder named like a list never shows among the
// lists.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Notes when the progress dialog appears and answers it right then as told.
class ProgressDialogWatcher
{
public:
    // Each answer is posted with a zero-delay timer whose context is the dialog. It therefore runs
    // once the dialog's own event loop is turning, and is dropped if the dialog is destroyed
    // first. The main window is needed only by PressEscapeInMainWindow and CloseMainWindow.
    enum Answer { NoAnswer, PressCancel, PressEscape, PressEscapeInMainWindow, CloseMainWindow, ExitApplication };
    // Handed to QCoreApplication::exit by ExitApplication; exitDuringWorkCancelsItSilently
    // compares the result of exec with it to know the exit came from here.
    static constexpr int kExitCode = 7;

    // The clock starts here, so each recorded appearance is measured in milliseconds from the
    // watcher's construction, not from the start of the work it watches.
    ProgressDialogWatcher(Answer answer, QWidget* mainWindow = nullptr)
        : m_mainWindow(mainWindow), m_spy([this, answer](QObject* watched, QEvent* event) {
              // The dialog is recognised only by its object name and a Show event, so a dialog
              // shown twice is recorded twice.
              if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("dlgProgress"))
                  appeared(static_cast<QWidget*>(watched), answer);
          })
    {
        m_clock.start();
    }

    QList<qint64> appearances() const { return m_appearances; }
    // For each Escape pressed after the user clicked the main window, whether the focus came back to the dialog.
    QList<bool> focusCameBack() const { return m_focusCameBack; }
    // Whether each appearance was wide enough for the caption to show whole.
    QList<bool> captionsWhole() const { return m_captionsWhole; }

private:
    // Records the time and the width check first, so both are kept even for NoAnswer, and only
    // then schedules the answer.
    void appeared(QWidget* dialog, Answer answer)
    {
        m_appearances.append(m_clock.elapsed());
        // True when the dialog is at least as wide as platform::captionWidth reports for it;
        // cancelKeepsOnlyCompleteLists expects true for a long application title.
        m_captionsWhole.append(dialog->width() >= platform::captionWidth(dialog));
        switch (answer) {
        case NoAnswer:
            break;
        case PressCancel:
            // Clicks whichever QPushButton findChild returns first inside the dialog, taken to be
            // its Cancel button.
            QTimer::singleShot(0, dialog,
                               [dialog] { QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); });
            break;
        case PressEscape:
            QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            break;
        // The user clicked the main window meanwhile, which the dialog blocks: Escape goes to the window that has
        // the focus then.
        case PressEscapeInMainWindow:
            // activateWindow takes the focus away from the dialog. qWaitFor then polls, up to its
            // default five seconds, for the dialog's window to become the focus window again.
            QTimer::singleShot(0, dialog, [this, dialog] {
                m_mainWindow->activateWindow();
                const bool focusCameBack =
                    QTest::qWaitFor([dialog] { return QGuiApplication::focusWindow() == dialog->windowHandle(); });
                m_focusCameBack.append(focusCameBack);
                // Should the focus stay away, the test ends all the same, and fails.
                if (focusCameBack)
                    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
                else
                    QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            });
            break;
        case CloseMainWindow:
            // Closing the main window while the dialog is up; closeDuringWorkCancelsItAndCloses
            // then expects the close prompt as the only message and the window hidden.
            QTimer::singleShot(0, dialog, [this] { m_mainWindow->close(); });
            break;
        case ExitApplication:
            // QCoreApplication::exit makes the running event loops return, the dialog's included,
            // with this code for exec.
            QTimer::singleShot(0, dialog, [] { QCoreApplication::exit(kExitCode); });
            break;
        }
    }

    QWidget* m_mainWindow;
    // Started in the constructor body.
    QElapsedTimer m_clock;
    QList<qint64> m_appearances;
    QList<bool> m_captionsWhole;
    QList<bool> m_focusCameBack;
    // Declared last, so the lists and clock it writes to are built before it starts spying and it
    // is destroyed before them.
    EventSpy m_spy;
};

} // namespace

// Qt Test calls each private slot in declaration order, wrapping every test in init and cleanup; a
// _data slot feeds rows to the test of the same name.
class TestMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startingState();
    void windowFitsTheScreen();
    void windowGrowsWithTheList();
    void layout_data();
    void layout();
    void labelsShowTheirTextWithoutCoveringControls();
    void tabOrder();
    void everyControlHasAName();
    void accessKeysAreUniqueAndReachTheirControl();
    void enterPressesTheFocusedButton();
    void focusShowsOnAnEmptyList();
    void addCountsEachRowOnce();
    void addLeavesOutFilesThatCannotBeRead();
    void removeAndClear();
    void splitWritesListsThenBeepsAndSaysDone();
    void settingsAreRememberedWhileTheyMakeSense();
    void splitRefused_data();
    void splitRefused();
    void splitRefusalIsToldPlainly();
    void listFileThatCannotBeWrittenIsToldPlainly();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void cancelKeepsOnlyCompleteLists_data();
    void cancelKeepsOnlyCompleteLists();
    void inputDuringWorkIsIgnored_data();
    void inputDuringWorkIsIgnored();
    void escapeInTheMainWindowCancelsBeforeTheDialogShows();
    void closeDuringWorkCancelsItAndCloses_data();
    void closeDuringWorkCancelsItAndCloses();
    void exitDuringWorkCancelsItSilently();
    void droppedFilesAreAddedLikeAdd();
    void droppedNameKeepsItsBytes();
    void closePrompt_data();
    void closePrompt();
    void noClosePromptWhileUpgrading();

private:
    // Searches every descendant of the current window by object name and type, giving nullptr when
    // none matches; most callers dereference the result at once.
    template <typename Widget = QWidget> Widget* find(const QString& name) const
    {
        return m_window->findChild<Widget*>(name);
    }
    // The list of source files, named ListSource in the form.
    SourceListView* sourceList() const { return find<SourceListView>(QStringLiteral("ListSource")); }
    // Each top-level row as its file-name and email-count texts, exactly as shown.
    QList<QStringList> rows() const;
    // Queues the names the scripted file dialog returns, then clicks Add; an empty list is taken
    // as a dialog that returns no files.
    void add(const QStringList& paths);
    void click(const QString& button);
    void verifyNothingCovered() const;
    void reopenWindow();

    // Rebuilt by init and reopenWindow; cleanup destroys it before the registry and folders.
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    // The user's registry, fresh for each test.
    std::unique_ptr<QTemporaryDir> m_registryFolder;
    // Points at registry.ini inside m_registryFolder; it lives for the whole test, so a window
    // built by reopenWindow reads what the closed one saved.
    std::unique_ptr<RegistryAt> m_registry;
    // These four live across tests, which is why cleanup empties each after every test.
    ScriptedMessageBox m_messages;
    ScriptedFileDialog m_files;
    CountingBeep m_beep;
    RecordingUrlOpener m_opener;
};

void TestMain::initTestCase()
{
    // cleanup sets this same title again, so a test that changes the title leaves no trace for the
    // next one.
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    // A locale that groups digits, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A pipe whose reader has gone must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

// Taking up the offer to visit the web site opens it on a worker.
void TestMain::cleanupTestCase()
{
    awaitWorkers();
}

void TestMain::init()
{
    // A fresh folder for each test, removed with its files when cleanup resets it.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_registryFolder = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<RegistryAt>(m_registryFolder->filePath(QStringLiteral("registry.ini")));
    // Every test starts on a window built with a default StartUpStep and no upgrade check.
    m_window = std::make_unique<TfrmMain>(TfrmMain::StartUpStep());
    m_window->show();
    m_window->activateWindow();
    // The focus, key and access-key tests need the window active; on timeout QVERIFY fails init,
    // and the test itself is skipped.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMain::cleanup()
{
    // The window goes first, while the registry and temporary folders still exist.
    m_window.reset();
    m_registry.reset();
    m_registryFolder.reset();
    m_folder.reset();
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    // Leftovers from a test that failed half way are dropped so they cannot leak into the next
    // test's comparisons.
    m_messages.takeShown();
    m_files.takeShown();
    m_beep.takeCount();
    // The window sets an override cursor while work runs, as inputDuringWorkIsIgnored checks, so
    // one left behind means a test ended with work unfinished or a cursor not restored.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Reads the top-level items only. Counts come back as shown, grouped by the locale ("1,200"), and
// a row whose count was cancelled reads as an empty string.
QList<QStringList> TestMain::rows() const
{
    QList<QStringList> shown;
    for (int index = 0; index < sourceList()->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = sourceList()->topLevelItem(index);
        // Column order in each entry: file name first, count second, as the expected lists in the
        // tests are written.
        shown.append({row->text(SourceListView::FileNameColumn), row->text(SourceListView::EmailsColumn)});
    }
    return shown;
}

void TestMain::add(const QStringList& paths)
{
    m_files.setNextFileNames(paths);
    click(QStringLiteral("btnAdd"));
}

void TestMain::click(const QString& button)
{
    // A left click at the button's centre; a misspelt name gives a null widget here.
    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
}

// As a user does: the window is closed (declining the offer to visit the web site) and the program started again.
void TestMain::reopenWindow()
{
    // The close prompt offers the web site; No lets the close go ahead, so close returns true.
    m_messages.setNextAnswer(MessageBox::No);
    QVERIFY(m_window->close());
    // Drops the prompt so the test's own message checks start empty.
    m_messages.takeShown();
    // The new window is built on the same registry file as the closed one, which is what the
    // settings test relies on.
    m_window = std::make_unique<TfrmMain>(TfrmMain::StartUpStep());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The list takes what the window gains and the controls below it move along; the window goes no smaller than its
// controls need.
void TestMain::windowGrowsWithTheList()
{
    // contentScroller exists only when the screen is too small for the window, as
    // windowFitsTheScreen checks; then the window cannot grow freely and the checks below would
    // not hold.
    if (find(QStringLiteral("contentScroller")))
        QSKIP("The screen is too small to grow the window on.");
    const QSize listBefore = sourceList()->size();
    // Each control's top-left corner in window coordinates, so moves inside the group boxes count
    // too.
    const auto placeOf = [this](const char* name) {
        return find(QLatin1String(name))->mapTo(m_window.get(), QPoint());
    };
    const QPoint addBefore = placeOf("btnAdd");
    const QPoint splitBefore = placeOf("SplitNormal");
    const int destinationBefore = find(QStringLiteral("DestDirectory"))->width();
    // Growing by 120 by 90 should make the list 120 wider and 90 taller, move Add and Split 90
    // down and not sideways, and widen the destination by 120.
    const QSize grown(120, 90);

    m_window->resize(m_window->size() + grown);
    // QTRY because the layout settles only once the resize has been processed.
    QTRY_COMPARE(sourceList()->size(), listBefore + grown);
    QCOMPARE(placeOf("btnAdd"), addBefore + QPoint(0, grown.height()));
    QCOMPARE(placeOf("SplitNormal"), splitBefore + QPoint(0, grown.height()));
    QCOMPARE(find(QStringLiteral("DestDirectory"))->width(), destinationBefore + grown.width());
    verifyNothingCovered();

    // Far below the minimum: the window clamps to what its controls need, and the list is what
    // gives way.
    m_window->resize(100, 100);
    QTRY_VERIFY(sourceList()->height() < listBefore.height());
    // 472 is the central widget's width at start (startingState), so the window never gets
    // narrower than its starting controls.
    QVERIFY(m_window->width() >= 472);
    // Its header and a few rows stay in sight.
    QVERIFY(sourceList()->height() >= sourceList()->header()->height() + 3 * sourceList()->fontMetrics().height());
    verifyNothingCovered();
}

// On a screen too small for it (tests/forms/CMakeLists.txt runs this at twice the scale as well) the window keeps its
// frame on the screen and its controls at their size, scrolling inside it so that each can be reached.
void TestMain::windowFitsTheScreen()
{
    // Both the window and its frame must lie within the screen's available area; frameRoom
    // supplies the frame's margins.
    const QRect available = m_window->screen()->availableGeometry();
    const QMargins frame = platform::frameRoom(m_window.get());
    QVERIFY(available.contains(m_window->geometry().marginsAdded(frame)));
    QWidget* controls = find(QStringLiteral("centralWidget"));
    // The controls never shrink below their minimum size, even when the screen is smaller.
    QVERIFY(controls->width() >= controls->minimumWidth() && controls->height() >= controls->minimumHeight());
    // The least room the window needs: the controls' minimum plus the menu bar above them.
    const QSize least = controls->minimumSize() + QSize(0, m_window->menuBar()->height());
    const QSize room = available.marginsRemoved(frame).size();
    // Too small when either the width or the height falls short of the room inside the frame.
    const bool screenTooSmall = least.width() > room.width() || least.height() > room.height();
    // Full HD at twice the scale (tests/forms/CMakeLists.txt) leaves room enough for the whole window.
    if (available.height() >= 500)
        QVERIFY(!screenTooSmall);
    auto* scroller = find<QScrollArea>(QStringLiteral("contentScroller"));
    // The scroller exists exactly when the screen is too small, and then it holds the central
    // widget.
    QCOMPARE(scroller != nullptr, screenTooSmall);
    if (!scroller)
        return;
    QCOMPARE(scroller->widget(), controls);
    // For one control near the top and one near the bottom, scrolling to it must bring its whole
    // rectangle inside the viewport, proving both ends can be reached.
    for (const QString& name : {QStringLiteral("btnAdd"), QStringLiteral("SplitNormal")}) {
        QWidget* control = find(name);
        scroller->ensureWidgetVisible(control);
        const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(scroller->viewport()->rect().contains(shown), qPrintable(name));
    }
}

void TestMain::startingState()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMain"));
    // The expected title is decrypted from the protected brand titles at BrandIndex; only that it
    // is not empty is checked, then that both the application title and the window title are set
    // to it at start.
    const QString brandTitle = QString::fromUtf8(DecryptString(protected_strings::BrandTitles.at(BrandIndex)));
    QVERIFY(!brandTitle.isEmpty());
    QCOMPARE(platform::applicationTitle(), brandTitle);
    QCOMPARE(m_window->windowTitle(), brandTitle);
    QCOMPARE(sourceList()->topLevelItemCount(), 0);
    QCOMPARE(sourceList()->headerItem()->text(SourceListView::FileNameColumn), QStringLiteral("File Name"));
    QCOMPARE(sourceList()->headerItem()->text(SourceListView::EmailsColumn), QStringLiteral("Emails"));
    // 350 plus 87 is 437, which fits the list's width of 441 from layout_data.
    QCOMPARE(sourceList()->columnWidth(SourceListView::FileNameColumn), 350);
    QCOMPARE(sourceList()->columnWidth(SourceListView::EmailsColumn), 87);
    QCOMPARE(sourceList()->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The form's fixed size at start; windowGrowsWithTheList uses 472 as the window's least width.
    QCOMPARE(m_window->centralWidget()->size(), QSize(472, 465));
    const Qt::WindowFlags flags = m_window->windowFlags();
    // Maximize, close and system menu are offered, but no minimize button.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    // Centred with room for its frame.
    QCOMPARE(m_window->geometry().marginsAdded(platform::frameRoom(m_window.get())).center(),
             m_window->screen()->availableGeometry().center());
    // The form's font as given; the layout numbers below assume it.
    QCOMPARE(m_window->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(m_window->font().pixelSize(), 12);

    const auto* menu = find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* about = m_window->findChild<QAction*>(QStringLiteral("About1"));
    QVERIFY(menu && about);
    // The menu bar holds a single About action without a submenu, so choosing it acts at once.
    QCOMPARE(menu->actions(), QList<QAction*>{about});
    QCOMPARE(about->text(), QStringLiteral("A&bout"));
    QCOMPARE(about->menu(), nullptr);
}

void TestMain::layout_data()
{
    // Each row's tag is the object name of the widget it checks, its parent's name, its geometry
    // in parent coordinates, and its text or group-box title.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    const QString window = QStringLiteral("centralWidget");
    // Group boxes sit 8 pixels in and are 457 wide, leaving 7 pixels on the right of the 472-wide
    // form.
    QTest::newRow("GroupBox1") << window << QRect(8, 8, 457, 185) << "&Source File(s)";
    QTest::newRow("ListSource") << "GroupBox1" << QRect(8, 24, 441, 121) << "";
    QTest::newRow("btnAdd") << "GroupBox1" << QRect(24, 152, 75, 25) << "&Add";
    QTest::newRow("btnRemove") << "GroupBox1" << QRect(104, 152, 75, 25) << "&Remove";
    QTest::newRow("btnClear") << "GroupBox1" << QRect(184, 152, 75, 25) << "&Clear";
    QTest::newRow("lblTotal") << "GroupBox1" << QRect(264, 158, 185, 13) << "";
    QTest::newRow("GroupBox2") << window << QRect(8, 200, 457, 161) << "Destination Directory";
    QTest::newRow("Label2") << "GroupBox2" << QRect(8, 24, 226, 13)
                            << "The splited list will be saved under this &directory.";
    QTest::newRow("DestDirectory") << "GroupBox2" << QRect(8, 56, 441, 21) << "";
    QTest::newRow("Label1") << "GroupBox2" << QRect(8, 88, 230, 13)
                            << "Filename &prefix (used to iidentify each splited list).";
    QTest::newRow("txtPrefix") << "GroupBox2" << QRect(8, 112, 121, 21) << "email1-";
    // The last box ends at 368 plus 73, that is 441, inside the form's height of 465.
    QTest::newRow("GroupBox3") << window << QRect(8, 368, 457, 73) << "Split";
    QTest::newRow("Label3") << "GroupBox3" << QRect(8, 24, 58, 13) << "Split list &into ";
    QTest::newRow("txtLength") << "GroupBox3" << QRect(72, 20, 73, 21) << "10000";
    QTest::newRow("Label4") << "GroupBox3" << QRect(153, 23, 84, 13) << "addresses per list.";
    QTest::newRow("SplitNormal") << "GroupBox3" << QRect(263, 20, 72, 24) << "Spli&t";
}

// Labels grow to their text, and what follows a label on its line moves with it; everything else is where the form
// puts it.
void TestMain::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // The data tag is the object name, so a row whose widget was renamed fails on the QVERIFY that
    // follows.
    const QWidget* widget = find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // A widget without a text property yields an invalid QVariant whose string is empty, which
    // matches the rows given "".
    QCOMPARE(widget->property(qobject_cast<const QGroupBox*>(widget) ? "title" : "text").toString(), text);
    const bool isLabel = qobject_cast<const QLabel*>(widget);
    // In GroupBox3 everything right of x 8 follows a label on its line (txtLength, Label4,
    // SplitNormal), so a grown label may push it right; only a lower bound on x is kept for these.
    const bool followsALabel = parent == QLatin1String("GroupBox3") && geometry.left() > 8;
    QCOMPARE(widget->y(), geometry.y());
    if (!followsALabel)
        QCOMPARE(widget->x(), geometry.x());
    else
        QVERIFY(widget->x() >= geometry.x());
    // Labels may grow to fit their text, so their size is only a lower bound; other controls keep
    // the form's size exactly.
    if (isLabel) {
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->height() >= geometry.height());
    } else {
        QCOMPARE(widget->size(), geometry.size());
    }
}

void TestMain::labelsShowTheirTextWithoutCoveringControls()
{
    verifyNothingCovered();
}

void TestMain::verifyNothingCovered() const
{
    // Group boxes must not overlap one another and must lie inside their parent.
    const QList<QGroupBox*> boxes = m_window->findChildren<QGroupBox*>();
    for (const QGroupBox* box : boxes) {
        for (const QGroupBox* other : boxes)
            QVERIFY2(other == box || !other->geometry().intersects(box->geometry()),
                     qPrintable(box->objectName() + " covers " + other->objectName()));
        QVERIFY(box->parentWidget()->rect().contains(box->geometry()));
        // Only each box's direct children are compared, so widgets nested inside a control are not
        // checked against the control that holds them.
        const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            if (const auto* label = qobject_cast<const QLabel*>(control))
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            for (const QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName() + " covers " + other->objectName()));
            // contentsRect leaves out the box's frame and title, so no control may sit on the
            // title.
            QVERIFY(box->contentsRect().contains(control->geometry()));
        }
    }
}

void TestMain::tabOrder()
{
    QWidget* const list = sourceList();
    list->setFocus();
    // The expected Tab order from the list; the last entry is the list again, checking that Tab
    // wraps around.
    for (const char* next : {"btnAdd", "btnRemove", "btnClear", "DestDirectory", "browse", "txtPrefix", "txtLength",
                             "SplitNormal", "ListSource"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = find(QString::fromLatin1(next));
        // DestDirectory hands its focus to an inner widget, so the focus is compared with the
        // focus proxy where there is one.
        QCOMPARE(QApplication::focusWidget(), expected->focusProxy() ? expected->focusProxy() : expected);
    }
}

// What a screen reader says of each control: its own name, not that of the box around it or of its neighbour.
void TestMain::everyControlHasAName()
{
    const auto nameOf = [](QWidget* widget) {
        // The accessible interface's Name text, what a screen reader announces for the widget.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The destination's name is carried by its focus proxy, the widget that actually takes the
    // focus.
    QWidget* destination = find(QStringLiteral("DestDirectory"))->focusProxy();
    const QList<std::pair<QWidget*, QString>> expected = {
        {sourceList(), "Source File(s)"},
        {destination, "Destination directory"},
        {find(QStringLiteral("txtPrefix")), "Filename prefix"},
        {find(QStringLiteral("txtLength")), "Addresses per list"},
        {find(QStringLiteral("btnAdd")), "Add"},
        {find(QStringLiteral("SplitNormal")), "Split"},
    };
    for (const auto& [widget, name] : expected)
        QCOMPARE(nameOf(widget), name);
    QSet<QString> names;
    // Every visible widget reachable by Tab, proxies excepted, needs a name of its own. An empty
    // name, "..." or a name already given to another control would leave the user unable to tell
    // controls apart.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(m_window.get()) || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        const QString name = nameOf(widget);
        QVERIFY2(!name.isEmpty() && name != QLatin1String("..."), qPrintable(widget->objectName() + ": " + name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    // A label's buddy takes the focus on the label's access key; it is checked here and reached in
    // accessKeysAreUniqueAndReachTheirControl.
    const QList<std::pair<const char*, QWidget*>> buddies = {{"Label2", find(QStringLiteral("DestDirectory"))},
                                                             {"Label1", find(QStringLiteral("txtPrefix"))},
                                                             {"Label3", find(QStringLiteral("txtLength"))}};
    for (const auto& [label, buddy] : buddies)
        QCOMPARE(find<QLabel>(QLatin1String(label))->buddy(), buddy);
}

// Alt and a letter reaches one control only: two on the same letter would leave the second out of reach.
void TestMain::accessKeysAreUniqueAndReachTheirControl()
{
    // Maps each Alt key sequence to the object name of its owner, refusing a second owner for the
    // same key.
    QHash<QKeySequence, QString> owners;
    const auto take = [&owners](const QString& text, const QString& owner) {
        // mnemonic gives Alt plus the letter after "&" in the text, and an empty sequence when
        // there is none.
        const QKeySequence key = QKeySequence::mnemonic(text);
        QVERIFY2(!key.isEmpty(), qPrintable(owner + " has no access key"));
        QVERIFY2(!owners.contains(key), qPrintable(owner + " shares its access key with " + owners.value(key)));
        owners.insert(key, owner);
    };
    // Tab-reachable buttons need an access key; a "..." caption is exempt.
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
        if (button->focusPolicy() & Qt::TabFocus && !button->text().contains(QLatin1String("...")))
            take(button->text(), button->objectName());
    for (const QLabel* label : m_window->findChildren<QLabel*>())
        if (label->buddy())
            take(label->text(), label->objectName());
    // GroupBox1's title carries the key that reaches the source list.
    take(find<QGroupBox>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("GroupBox1"));
    for (const QAction* action : m_window->menuBar()->actions())
        take(action->text(), action->objectName());

    const QList<std::pair<QString, QWidget*>> reached = {
        {"GroupBox1", sourceList()},
        {"Label2", find(QStringLiteral("DestDirectory"))->focusProxy()},
        {"Label1", find(QStringLiteral("txtPrefix"))},
        {"Label3", find(QStringLiteral("txtLength"))},
    };
    for (const auto& [owner, control] : reached) {
        // Moving the focus away first makes sure the key, not an earlier focus, puts it on the
        // target.
        find(QStringLiteral("SplitNormal"))->setFocus();
        // Reverse lookup from the owner's name to the key recorded for it.
        QTest::keySequence(m_window.get(), owners.key(owner));
        QVERIFY2(QApplication::focusWidget() == control, qPrintable(owner));
    }
}

void TestMain::enterPressesTheFocusedButton()
{
    const QString path = writeLines(*m_folder, QStringLiteral("list.txt"), 2);
    auto* addButton = find<QPushButton>(QStringLiteral("btnAdd"));
    addButton->setFocus();
    m_files.setNextFileNames({path});
    // Return on the focused Add runs the same file dialog as a click, giving one row counting the
    // 2 lines.
    QTest::keyClick(addButton, Qt::Key_Return);
    QCOMPARE(rows(), (QList<QStringList>{{path, "2"}}));
}

// An empty list draws no row to show the focus on; the focus is drawn around the empty view instead.
void TestMain::focusShowsOnAnEmptyList()
{
    QWidget* split = find(QStringLiteral("SplitNormal"));
    split->setFocus();
    // A picture of the empty list without focus; after Tab the picture must differ, showing the
    // focus is drawn with no row to draw it on.
    const QImage unfocused = sourceList()->viewport()->grab().toImage();
    // Tab wraps round to the list.
    QTest::keyClick(split, Qt::Key_Tab);
    QVERIFY(sourceList()->hasFocus());
    QVERIFY(sourceList()->viewport()->grab().toImage() != unfocused);
}

// Rows counted before are not read again, whether or not files were chosen; a row whose caption was edited is.
void TestMain::addCountsEachRowOnce()
{
    const QString first = writeLines(*m_folder, QStringLiteral("first.txt"), 3);
    const QString second = m_folder->filePath(QStringLiteral("second.txt"));
    // CRLF endings and no ending on the last line: "a" and "b" still count as 2 lines.
    QVERIFY(writeContent(second, "a\r\nb"));
    // The same file twice makes two rows, each counted.
    add({first, second, first});
    QCOMPARE(rows(), (QList<QStringList>{{first, "3"}, {second, "2"}, {first, "3"}}));
    // The file dialog's caption, filters and starting folder when no source was added before.
    QCOMPARE(m_files.takeShown(),
             (QList<ScriptedFileDialog::Shown>{
                 {"Select File(s) contains Email Addresses", {"*.txt (*.txt)", "All Files (*)"}, QDir::homePath()}}));

    // first.txt now holds 5 lines, but its rows keep showing 3 because rows counted before are not
    // read again.
    writeLines(*m_folder, QStringLiteral("first.txt"), 5);
    const QString third = writeLines(*m_folder, QStringLiteral("third.txt"), 4);
    // Editing opens on the Emails column, yet the editor holds the file name, so the edit changes
    // the row's file.
    sourceList()->editItem(sourceList()->topLevelItem(1), SourceListView::EmailsColumn);
    auto* editor = sourceList()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), second);
    editor->setText(third);
    QTest::keyClick(editor, Qt::Key_Return);
    // Only the edited row is counted again: third.txt gives 4, and the total is 3 plus 4 plus 3,
    // that is 10.
    QTRY_COMPARE(rows(), (QList<QStringList>{{first, "3"}, {third, "4"}, {first, "3"}}));
    QCOMPARE(find<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total: 10"));

    // A dialog that returns no files adds nothing and reads nothing again, so first.txt still
    // shows 3, not 5.
    add({});
    QCOMPARE(rows(), (QList<QStringList>{{first, "3"}, {third, "4"}, {first, "3"}}));
    QCOMPARE(m_messages.takeTexts(), QStringList());
    // The row shows a long path cut in the middle; its tooltip is the whole path, the edited one too.
    QStringList toolTips;
    for (int index = 0; index < sourceList()->topLevelItemCount(); ++index)
        toolTips << sourceList()->topLevelItem(index)->toolTip(SourceListView::FileNameColumn);
    QCOMPARE(toolTips, (QStringList{first, third, first}));
}

// A file that is not there, or that is no file of lines, is told and left out; the others are added and counted.
void TestMain::addLeavesOutFilesThatCannotBeRead()
{
    const QString first = writeLines(*m_folder, QStringLiteral("first.txt"), 4);
    // Never created, as if mistyped in the file dialog.
    const QString typed = m_folder->filePath(QStringLiteral("typed.txt"));
    const QString folder = m_folder->filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString existing = writeLines(*m_folder, QStringLiteral("existing.txt"), 2);
    // The caption is whatever the application title is when the message shows.
    platform::setApplicationTitle(QStringLiteral("Brand title"));
    add({first, typed, folder, existing});
    // The readable files keep their order; the two that cannot be read get no row.
    QCOMPARE(rows(), (QList<QStringList>{{first, "4"}, {existing, "2"}}));
    // A mistyped path is no fault of the program: the plain box names the file and offers no report.
    QCOMPARE(m_messages.takeShown(),
             (QList<ScriptedMessageBox::Shown>{
                 {"Brand title", "File not found\n" + typed + "\n\n" + folder + " is not a regular file.",
                  MessageBox::NoIcon}}));
    QVERIFY(m_window->isVisible());
}

void TestMain::removeAndClear()
{
    const QString path = writeLines(*m_folder, QStringLiteral("list.txt"), 1);
    // On an empty list Remove and Clear do nothing and show no message.
    click(QStringLiteral("btnRemove"));
    click(QStringLiteral("btnClear"));
    QCOMPARE(rows(), QList<QStringList>());

    add({path, path, path, path});
    // With no current row Remove removes nothing: still 4 rows.
    click(QStringLiteral("btnRemove"));
    QCOMPARE(rows().size(), 4);
    sourceList()->setCurrentItem(sourceList()->topLevelItem(1));
    click(QStringLiteral("btnRemove"));
    QCOMPARE(rows().size(), 3);
    // After a removal no row is selected, so a second Remove leaves 3 rows, each counting 1,
    // totalling 3.
    click(QStringLiteral("btnRemove"));
    QCOMPARE(rows().size(), 3);
    QCOMPARE(find<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total: 3"));

    // Several rows at once, by the keyboard.
    sourceList()->setFocus();
    sourceList()->setCurrentItem(sourceList()->topLevelItem(0));
    // Shift+Down from row 0 selects rows 0 and 1, and Delete removes both, leaving one row.
    QTest::keyClick(sourceList(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(sourceList()->selectedItems().size(), 2);
    QTest::keyClick(sourceList(), Qt::Key_Delete);
    QCOMPARE(rows(), (QList<QStringList>{{path, "1"}}));
    QCOMPARE(find<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total: 1"));
    click(QStringLiteral("btnClear"));
    QCOMPARE(rows(), QList<QStringList>());
    // An empty list shows no total at all, not "Total: 0".
    QCOMPARE(find<QLabel>(QStringLiteral("lblTotal"))->text(), QString());
}

// The box after the split says what was written where, and opens that folder on request. Counts show grouped.
void TestMain::splitWritesListsThenBeepsAndSaysDone()
{
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(destination));
    // 1,200 and 7 lines with 500 per list: a.txt fills lists of 500, 500 and 200, and b.txt starts
    // a list of its own with 7. Lists never span two sources, so 4 lists, not 3.
    add({writeLines(*m_folder, QStringLiteral("a.txt"), 1200), writeLines(*m_folder, QStringLiteral("b.txt"), 7)});
    QCOMPARE(rows().at(0).at(1), QStringLiteral("1,200"));
    QCOMPARE(find<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total: 1,207"));
    m_files.setNextDirectory(destination);
    // The browse button takes the folder from the scripted file dialog and puts it in the
    // destination.
    QTest::mouseClick(find<QToolButton>(QStringLiteral("browse")), Qt::LeftButton);
    QCOMPARE(find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->text(), destination);
    find<QLineEdit>(QStringLiteral("txtLength"))->setText(QStringLiteral("500"));

    // NoAnswer still records appearances; none is expected for work this short.
    const ProgressDialogWatcher watcher(ProgressDialogWatcher::NoAnswer);
    // Answering OpenFolder opens the destination through the URL opener, recorded once below.
    m_messages.setNextAnswer(MessageBox::OpenFolder);
    click(QStringLiteral("SplitNormal"));
    QCOMPARE(m_messages.takeTexts(), QStringList{"Done\n\nLists: 4 (email1-0000001.txt to email1-0000004.txt)\n"
                                                 "Lines: 1,207\nDirectory: " +
                                                 destination});
    QCOMPARE(m_messages.lastButtons(), MessageBox::Ok | MessageBox::OpenFolder);
    const QList<RecordingUrlOpener::Opened> opened = m_opener.takeOpened();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QString::fromStdString(opened[0].url), QUrl::fromLocalFile(destination).toString());
    QCOMPARE(m_beep.takeCount(), 1);
    QCOMPARE(watcher.appearances(), QList<qint64>());
    const QStringList lists = filesIn(destination);
    QCOMPARE(lists,
             (QStringList{"email1-0000001.txt", "email1-0000002.txt", "email1-0000003.txt", "email1-0000004.txt"}));
    QList<qsizetype> lines;
    for (const QString& list : lists)
        lines.append(contentOf(destination + '/' + list).count("\r\n"));
    QCOMPARE(lines, (QList<qsizetype>{500, 500, 200, 7}));
}

// What the user chose is there at the next start, as long as it still makes sense.
void TestMain::settingsAreRememberedWhileTheyMakeSense()
{
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    const QString sources = m_folder->filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkdir(destination) && QDir().mkdir(sources));
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    find<QLineEdit>(QStringLiteral("txtPrefix"))->setText(QStringLiteral("club-"));
    // The count is kept as typed across the reopen below, whereas "0" later is not.
    find<QLineEdit>(QStringLiteral("txtLength"))->setText(QStringLiteral("$20"));
    // Adding a file from "sources" makes that folder the file dialog's start the next time.
    add({writeLines(*m_folder, QStringLiteral("sources/a.txt"), 1)});

    reopenWindow();
    QCOMPARE(find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->text(), destination);
    QCOMPARE(find<QLineEdit>(QStringLiteral("txtPrefix"))->text(), QStringLiteral("club-"));
    QCOMPARE(find<QLineEdit>(QStringLiteral("txtLength"))->text(), QStringLiteral("$20"));
    m_files.takeShown();
    add({});
    // The start folder is that of the source added before the reopen.
    QCOMPARE(m_files.takeShown().at(0).startDirectory, sources);

    // Folders that are gone, a prefix that holds a path and a count that is no number above 0 give way to the
    // defaults.
    find<QLineEdit>(QStringLiteral("txtPrefix"))->setText(QStringLiteral("../club-"));
    find<QLineEdit>(QStringLiteral("txtLength"))->setText(QStringLiteral("0"));
    // With both folders gone, the destination is emptied and the file dialog falls back to the
    // home folder.
    QVERIFY(QDir(destination).removeRecursively() && QDir(sources).removeRecursively());
    reopenWindow();
    QCOMPARE(find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->text(), QString());
    QCOMPARE(find<QLineEdit>(QStringLiteral("txtPrefix"))->text(), QStringLiteral("email1-"));
    QCOMPARE(find<QLineEdit>(QStringLiteral("txtLength"))->text(), QStringLiteral("10000"));
    m_files.takeShown();
    add({});
    QCOMPARE(m_files.takeShown().at(0).startDirectory, QDir::homePath());
}

void TestMain::splitRefused_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusOnDestination");

    // Every problem with the destination gives the same text.
    const QString choose = QStringLiteral("Please choose a available destination directory!");
    QTest::newRow("no destination") << ""
                                    << "email1-"
                                    << "10000" << choose << true;
    QTest::newRow("missing folder") << "missing"
                                    << "email1-"
                                    << "10000" << choose << true;
    QTest::newRow("a file, not a folder") << "source.txt"
                                          << "email1-"
                                          << "10000" << choose << true;
    // Both count problems keep the focus where it was, unlike the destination problems.
    QTest::newRow("count not an integer") << "."
                                          << "email1-"
                                          << "abc"
                                          << "'abc' is not a valid integer value" << false;
    QTest::newRow("count 0") << "."
                             << "email1-"
                             << "0"
                             << "Division by zero" << false;
    // A typo in the prefix must not put lists into another folder, or replace files there.
    for (const char* prefix : {"../x-", "sub/x-", "a\\b", "c:x"})
        QTest::newRow(prefix) << "." << prefix << "10000"
                              << "The filename prefix \"" + QString::fromLatin1(prefix) + "\"" +
                                     kPrefixHoldsAPathMessage
                              << false;
}

void TestMain::splitRefused()
{
    QFETCH(QString, destination);
    QFETCH(QString, prefix);
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(bool, focusOnDestination);

    add({writeLines(*m_folder, QStringLiteral("source.txt"), 3)});
    // A real "sub" folder, so a prefix of "sub/x-" would reach an existing place if the split were
    // not refused.
    QVERIFY(QDir().mkdir(m_folder->filePath(QStringLiteral("sub"))));
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))
        ->setText(destination.isEmpty() ? destination : m_folder->filePath(destination));
    find<QLineEdit>(QStringLiteral("txtPrefix"))->setText(prefix);
    auto* countEdit = find<QLineEdit>(QStringLiteral("txtLength"));
    countEdit->setText(count);
    // The focus starts on the count, so a move to the destination shows the refusal put it there.
    countEdit->setFocus();

    click(QStringLiteral("SplitNormal"));
    // None of these is a fault of the program: the plain box tells it and offers no report.
    const QList<ScriptedMessageBox::Shown> told = m_messages.takeShown();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].text, message);
    QCOMPARE(told[0].icon, MessageBox::NoIcon);
    QCOMPARE(m_beep.takeCount(), 0);
    // Nothing is written anywhere: the temporary folder still holds only the source, "sub" stays
    // empty, and no list escaped to the parent folder.
    QCOMPARE(filesIn(m_folder->path()), QStringList{"source.txt"});
    QCOMPARE(filesIn(m_folder->filePath(QStringLiteral("sub"))), QStringList());
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("../x-0000001.txt"))));
    QWidget* destinationEdit = find(QStringLiteral("DestDirectory"))->focusProxy();
    // Only destination problems move the focus to the destination's editor.
    QCOMPARE(QApplication::focusWidget() == destinationEdit, focusOnDestination);
}

// Turning down what the user asked for is no fault of the program: the box offers no report. Were Send Report offered,
// the answer queued here would send one.
void TestMain::splitRefusalIsToldPlainly()
{
    // The source carries the first list's name and the destination is its own folder, so writing
    // the first list would replace the source.
    const QString source = writeLines(*m_folder, QStringLiteral("email1-0000001.txt"), 3);
    const QByteArray lines = contentOf(source);
    add({source});
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(m_folder->path());
    RecordingMailClient mail;
    // SendReport is queued, yet no mail is composed below, showing the box offered no report.
    m_messages.setNextAnswer(MessageBox::SendReport);

    click(QStringLiteral("SplitNormal"));
    const QList<ScriptedMessageBox::Shown> told = m_messages.takeShown();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].text.contains(source), qPrintable(told[0].text));
    QCOMPARE(told[0].icon, MessageBox::NoIcon);
    QCOMPARE(mail.takeComposed(), QList<RecordingMailClient::Mail>());
    // The source keeps its lines: the split was refused before anything was written.
    QCOMPARE(contentOf(source), lines);
    QCOMPARE(m_beep.takeCount(), 0);
}

// A folder under a list's name is the user's doing, no fault of the program: the plain box names the file, the
// system's reason and what to do, and the lists written before it, which stay. Were Send Report offered, the answer
// queued here would send one.
void TestMain::listFileThatCannotBeWrittenIsToldPlainly()
{
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    // A folder named as the second list, so with 25 lines at 10 per list the first list is written
    // and the second cannot be.
    QVERIFY(QDir().mkpath(destination + "/email1-0000002.txt"));
    add({writeLines(*m_folder, QStringLiteral("source.txt"), 25)});
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    find<QLineEdit>(QStringLiteral("txtLength"))->setText(QStringLiteral("10"));
    RecordingMailClient mail;
    m_messages.setNextAnswer(MessageBox::SendReport);

    click(QStringLiteral("SplitNormal"));
    const QList<ScriptedMessageBox::Shown> told = m_messages.takeShown();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].icon, MessageBox::NoIcon);
    // Eight lines: the failing file, the system's reason, a blank, the advice, a blank, then the
    // lists, lines and directory written before the failure.
    const QStringList lines = told[0].text.split('\n');
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0], "Cannot create file " + destination + "/email1-0000002.txt");
    QVERIFY2(!lines[1].isEmpty(), "the system's reason");
    QVERIFY2(lines[3].startsWith("A folder has the list file's name."), qPrintable(lines[3]));
    QCOMPARE(lines.mid(5), (QStringList{"Lists: 1 (email1-0000001.txt)", "Lines: 10", "Directory: " + destination}));
    QCOMPARE(mail.takeComposed(), QList<RecordingMailClient::Mail>());
    QCOMPARE(m_beep.takeCount(), 0);
    // The first list stays; the folder in the second's place is not a file, so filesIn leaves it
    // out.
    QCOMPARE(filesIn(destination), QStringList{"email1-0000001.txt"});
}

void TestMain::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe without a writer") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

// Opening a pipe that nobody writes to would wait for ever. Neither Add nor Split opens such a source: Add leaves it
// out, and Split, finding a listed file turned into one, writes nothing, not even the lists of the regular file
// before it.
void TestMain::specialFilesAreRefused()
{
    QFETCH(QString, kind);
    const QString special = m_folder->filePath(QStringLiteral("special.txt"));
    // A named pipe with no writer, an empty folder, or a symbolic link to /dev/null, so the device
    // is reached only through a link.
    const auto makeSpecial = [&] {
        if (kind == QLatin1String("pipe"))
            return ::mkfifo(QFile::encodeName(special).constData(), 0600) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(special);
        return QFile::link(QStringLiteral("/dev/null"), special);
    };
    QVERIFY(makeSpecial());
    const QString refusal = special + " is not a regular file.";
    const QString counted = writeLines(*m_folder, QStringLiteral("counted.txt"), 2);
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(destination));
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    RecordingMailClient mail;

    // SendReport is queued, but the refusal offers no report, so no mail is composed.
    m_messages.setNextAnswer(MessageBox::SendReport);
    add({counted, special});
    QCOMPARE(rows(), (QList<QStringList>{{counted, "2"}}));
    QCOMPARE(m_messages.takeTexts(), QStringList{refusal});

    // Pipes and links go with remove, folders with rmdir.
    QVERIFY(QFile::remove(special) || QDir().rmdir(special));
    // A regular file lets Add accept and count it; it is then turned back into the special kind
    // while it is listed.
    writeLines(*m_folder, QStringLiteral("special.txt"), 1);
    add({special});
    QVERIFY(QFile::remove(special));
    QVERIFY(makeSpecial());

    m_messages.setNextAnswer(MessageBox::SendReport);
    click(QStringLiteral("SplitNormal"));
    QCOMPARE(m_messages.takeTexts(), QStringList{refusal});
    // The check covers every source before writing, so even counted.txt, listed first, gets no
    // list.
    QCOMPARE(filesIn(destination), QStringList());
    QCOMPARE(m_beep.takeCount(), 0);
    QCOMPARE(mail.takeComposed(), QList<RecordingMailClient::Mail>());
}

void TestMain::cancelKeepsOnlyCompleteLists_data()
{
    // The answer is carried as an int and cast back in the test.
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel button") << int(ProgressDialogWatcher::PressCancel);
    QTest::newRow("Escape key") << int(ProgressDialogWatcher::PressEscape);
    QTest::newRow("Escape key in the main window") << int(ProgressDialogWatcher::PressEscapeInMainWindow);
}

// A cancel leaves the list files finished before it, never a partial one, and no count for the row cancelled.
void TestMain::cancelKeepsOnlyCompleteLists()
{
    QFETCH(int, answer);
    // The progress dialog's caption is the program's title, longer than a narrow dialog shows.
    platform::setApplicationTitle(QStringLiteral("Corvella Mailing List Splitter"));
    // isReady is checked before use; the tests treat this file as one whose counting and splitting
    // never finish on their own.
    const EndlessSource source(m_folder->filePath(QStringLiteral("endless.txt")));
    QVERIFY(source.isReady());
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(destination));
    // 1,000 addresses per list, so each complete list holds exactly 1,000 lines.
    constexpr int kCount = 1000;
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    find<QLineEdit>(QStringLiteral("txtLength"))->setText(QString::number(kCount));

    // Answers both the counting dialog and the splitting dialog in the same way.
    const ProgressDialogWatcher watcher(static_cast<ProgressDialogWatcher::Answer>(answer), m_window.get());
    add({m_folder->filePath(QStringLiteral("endless.txt"))});
    // The count is cancelled, so the row shows no count, yet it remains in the list.
    QCOMPARE(m_messages.takeTexts(), QStringList{"Counting cancelled."});
    QCOMPARE(rows().at(0).at(1), QString());

    // The split proceeds on the uncounted row and is cancelled in turn.
    click(QStringLiteral("SplitNormal"));
    const QStringList told = m_messages.takeTexts();
    QCOMPARE(m_beep.takeCount(), 0);

    // Two appearances: one while counting, one while splitting.
    QCOMPARE(watcher.appearances().size(), 2);
    for (const qint64 shownAfter : watcher.appearances())
        QVERIFY2(shownAfter >= 500, qPrintable(QString::number(shownAfter)));
    QCOMPARE(watcher.captionsWhole(), (QList<bool>{true, true}));
    // Only the Escape-in-the-main-window answer records anything here; for the others the list is
    // empty.
    QVERIFY(!watcher.focusCameBack().contains(false));
    const QStringList lists = filesIn(destination);
    QVERIFY(!lists.isEmpty());
    // A complete list is the endless source's line with CRLF instead of LF, repeated 1,000 times;
    // any shorter or longer file fails.
    const QByteArray complete = EndlessSource::kLine.toByteArray().replace("\n", "\r\n").repeated(kCount);
    for (qsizetype index = 0; index < lists.size(); ++index) {
        // Names count from 1 and are padded to 7 digits: index 0 gives email1-0000001.txt.
        QCOMPARE(lists.at(index), QStringLiteral("email1-%1.txt").arg(index + 1, 7, 10, QLatin1Char('0')));
        QVERIFY(contentOf(destination + '/' + lists.at(index)) == complete);
    }
    // The box tells how many lists were kept.
    const QString kept = lists.size() == 1 ? lists.first() : lists.first() + " to " + lists.last();
    // Lines are the kept lists times 1,000, grouped by the locale like the list count.
    QCOMPARE(told, QStringList{QStringLiteral("Split cancelled.\n\nLists: %1 (%2)\nLines: %3\nDirectory: %4")
                                   .arg(QLocale().toString(lists.size()), kept,
                                        QLocale().toString(qint64(lists.size()) * kCount), destination)});
}

void TestMain::inputDuringWorkIsIgnored_data()
{
    QTest::addColumn<bool>("splitting");
    QTest::newRow("counting") << false;
    QTest::newRow("splitting") << true;
}

// Before the progress dialog shows, no modal window stands between the user and the main window: clicks on its
// buttons, made while the work runs, must still be turned away. It paints all the same.
void TestMain::inputDuringWorkIsIgnored()
{
    QFETCH(bool, splitting);
    const QString counted = writeLines(*m_folder, QStringLiteral("counted.txt"), 3);
    const QString endless = m_folder->filePath(QStringLiteral("endless.txt"));
    const EndlessSource source(endless);
    QVERIFY(source.isReady());
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(m_folder->path());
    // Cancel answers the dialog, so the work ends once it shows.
    const ProgressDialogWatcher watcher(ProgressDialogWatcher::PressCancel);
    m_files.takeShown();
    if (splitting) {
        // For the split, a counted file and an uncounted endless one are listed first.
        add({counted, endless});
        QCOMPARE(m_messages.takeTexts(), QStringList{"Counting cancelled."});
    }

    // Dialogs seen before this work, so the timer below can tell whether this work's dialog has
    // shown yet.
    const qsizetype dialogsBefore = watcher.appearances().size();
    bool postedDuringWork = false;
    bool paintedDuringWork = false;
    // Notes paints of the list's viewport made while the wait cursor is set, that is, while the
    // work runs.
    const EventSpy paints([&](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::Paint && watched == sourceList()->viewport() && QGuiApplication::overrideCursor())
            paintedDuringWork = true;
    });
    // A zero-delay timer fires only when events are processed, here during the work and before its
    // dialog, as postedDuringWork records. Every button is then clicked, and none of them may act.
    QTimer::singleShot(0, this, [&] {
        postedDuringWork = QGuiApplication::overrideCursor() && watcher.appearances().size() == dialogsBefore;
        sourceList()->setCurrentItem(sourceList()->topLevelItem(0));
        for (const char* button : {"btnRemove", "btnClear", "btnAdd", "SplitNormal"})
            click(QString::fromLatin1(button));
        // Asks for a paint that must be delivered even though input is turned away.
        sourceList()->viewport()->update();
    });
    if (splitting)
        click(QStringLiteral("SplitNormal"));
    else
        add({counted, endless});

    QVERIFY(postedDuringWork);
    QVERIFY(paintedDuringWork);
    QCOMPARE(m_messages.takeTexts().value(0).section('\n', 0, 0),
             splitting ? "Split cancelled." : "Counting cancelled.");
    // One file dialog in either case: the one that started the counting, or the one at the top of
    // the split case; the Add clicked during work shows none.
    QCOMPARE(m_files.takeShown().size(), 1);
    // Neither Remove nor Clear acted, and the endless row stays uncounted.
    QCOMPARE(rows(), (QList<QStringList>{{counted, "3"}, {endless, ""}}));
    QCOMPARE(m_beep.takeCount(), 0);
    QVERIFY(m_window->isVisible());
}

void TestMain::escapeInTheMainWindowCancelsBeforeTheDialogShows()
{
    const QString endless = m_folder->filePath(QStringLiteral("endless.txt"));
    const EndlessSource source(endless);
    QVERIFY(source.isReady());
    const ProgressDialogWatcher watcher(ProgressDialogWatcher::NoAnswer);
    bool beforeTheDialog = false;
    // Runs while the count is under way with the wait cursor set and no dialog yet; the Escape
    // goes to the main window itself, and the NoAnswer watcher cancels nothing on its own.
    QTimer::singleShot(0, this, [&] {
        beforeTheDialog = QGuiApplication::overrideCursor() && watcher.appearances().isEmpty();
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    });
    add({endless});
    QVERIFY(beforeTheDialog);
    QCOMPARE(m_messages.takeTexts(), QStringList{"Counting cancelled."});
}

void TestMain::closeDuringWorkCancelsItAndCloses_data()
{
    QTest::addColumn<bool>("splitting");
    QTest::newRow("counting") << false;
    QTest::newRow("splitting") << true;
}

// Closing the window is the user's way out of work too long to wait for: it cancels the work as Cancel does, keeping
// the lists finished, and the window then closes as it always does.
void TestMain::closeDuringWorkCancelsItAndCloses()
{
    QFETCH(bool, splitting);
    const QString endless = m_folder->filePath(QStringLiteral("endless.txt"));
    const EndlessSource source(endless);
    QVERIFY(source.isReady());
    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(destination));
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    if (splitting) {
        // Scoped: it cancels the counting so the endless row is listed, and is destroyed before
        // the split so it does not answer that dialog too.
        const ProgressDialogWatcher cancel(ProgressDialogWatcher::PressCancel);
        add({endless});
        m_messages.takeTexts();
    }

    const ProgressDialogWatcher watcher(ProgressDialogWatcher::CloseMainWindow, m_window.get());
    // No answers the close prompt, so the close goes through.
    m_messages.setNextAnswer(MessageBox::No);
    if (splitting)
        click(QStringLiteral("SplitNormal"));
    else
        add({endless});
    QTRY_VERIFY(!m_window->isVisible());
    const QList<ScriptedMessageBox::Shown> told = m_messages.takeShown();
    QCOMPARE(told.size(), 1);
    // The prompt is the only message: the cancel caused by closing adds none.
    QCOMPARE(told[0].icon, MessageBox::Question);
    for (const QString& list : filesIn(destination))
        QCOMPARE(contentOf(destination + '/' + list).count("\r\n"), 10000);
}

// SIGTERM asks the application to exit, which ends every event loop. The work is cancelled and waited for before the
// application's own loop returns; a cancel nobody asked for is not worth a message.
void TestMain::exitDuringWorkCancelsItSilently()
{
    const QString counted = writeLines(*m_folder, QStringLiteral("counted.txt"), 3);
    const QString endless = m_folder->filePath(QStringLiteral("endless.txt"));
    const EndlessSource source(endless);
    QVERIFY(source.isReady());
    const ProgressDialogWatcher watcher(ProgressDialogWatcher::ExitApplication);
    m_files.setNextFileNames({counted, endless});
    // Posted so that the click happens inside exec below, which is the loop the exit ends.
    QTimer::singleShot(0, this, [this] { click(QStringLiteral("btnAdd")); });

    // The watcher's exit during the counting makes exec return its code.
    QCOMPARE(QCoreApplication::exec(), ProgressDialogWatcher::kExitCode);
    QCOMPARE(watcher.appearances().size(), 1);
    // The counted file keeps its count; the endless one is left uncounted.
    QCOMPARE(rows(), (QList<QStringList>{{counted, "3"}, {endless, ""}}));
    QCOMPARE(m_messages.takeTexts(), QStringList());
    // The progress dialog is gone once exec returns.
    QCOMPARE(find(QStringLiteral("dlgProgress")), nullptr);
}

void TestMain::droppedFilesAreAddedLikeAdd()
{
    const QString first = writeLines(*m_folder, QStringLiteral("first.txt"), 3);
    const QString second = writeLines(*m_folder, QStringLiteral("second.txt"), 2);
    QWidget* target = sourceList()->viewport();
    const QPointF at = target->rect().center();

    QMimeData remote;
    // A drag holding only a web address is refused on entry.
    remote.setUrls({QUrl(QStringLiteral("https://example.org/list.txt"))});
    QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    // A mix is accepted; the local files are added, and the web address is skipped.
    files.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), remote.urls().at(0)});
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // A copy is taken even though a move was offered too.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // QTRY allows the rows to appear after the drop event returns.
    QTRY_COMPARE(rows(), (QList<QStringList>{{first, "3"}, {second, "2"}}));
}

// A name that is not valid text arrives percent-encoded in the dropped address; its bytes name the file, however the
// caption shows them.
void TestMain::droppedNameKeepsItsBytes()
{
    // A name holding a byte that is not valid UTF-8.
    const QByteArray path = QFile::encodeName(m_folder->path()) + "/bad\xFFname.txt";
    // POSIX calls take the name's bytes as they are; O_EXCL makes the call fail if the file
    // already exists.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(descriptor >= 0);
    const QByteArray lines = "1@example.org\n2@example.org\n3@example.org\n";
    QCOMPARE(::write(descriptor, lines.constData(), lines.size()), lines.size());
    ::close(descriptor);

    QMimeData files;
    // Every byte but "/" is percent-encoded, so the odd byte travels in the address as an escape.
    files.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    QWidget* target = sourceList()->viewport();
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(target->rect().center(), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The row shows the name as QFile::decodeName renders the bytes.
    QTRY_COMPARE(rows(), (QList<QStringList>{{QFile::decodeName(path), "3"}}));
    QCOMPARE(m_messages.takeTexts(), QStringList());

    const QString destination = m_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(destination));
    find<platform::DirectoryEdit>(QStringLiteral("DestDirectory"))->setText(destination);
    click(QStringLiteral("SplitNormal"));
    // The split reads the file by its original bytes: one list of the 3 lines.
    QVERIFY(m_messages.takeTexts().value(0).startsWith("Done\n\nLists: 1 (email1-0000001.txt)\n"));
    QCOMPARE(filesIn(destination), QStringList{"email1-0000001.txt"});
    QCOMPARE(contentOf(destination + "/email1-0000001.txt").count("\r\n"), 3);
}

void TestMain::closePrompt_data()
{
    QTest::addColumn<bool>("visit");
    QTest::newRow("Yes opens the homepage and keeps the window") << true;
    QTest::newRow("No closes") << false;
}

// The offer is made once a run: after a Yes the window stays and the next close goes ahead without a question.
void TestMain::closePrompt()
{
    QFETCH(bool, visit);
    // Empties earlier messages so that only the prompt is counted.
    m_messages.takeTexts();
    m_messages.setNextAnswer(visit ? MessageBox::Yes : MessageBox::No);
    // close returns false when Yes keeps the window open, true when No lets it close.
    QCOMPARE(m_window->close(), !visit);
    const QList<ScriptedMessageBox::Shown> asked = m_messages.takeShown();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Our website has all of your bulk e-mail / bulk fax solution, visit the web "
                                           "site now?"));
    // The prompt's caption is the window's title.
    QCOMPARE(asked[0].caption, m_window->windowTitle());
    QCOMPARE(asked[0].icon, MessageBox::Question);
    if (!visit)
        return;
    QStringList opened;
    // takeOpened empties the recorder, so results are gathered across the polls of QTRY.
    const auto takeOpened = [this, &opened] {
        for (const RecordingUrlOpener::Opened& each : m_opener.takeOpened())
            opened.append(QString::fromStdString(each.url));
        return opened;
    };
    // The address is opened on a worker, hence the QTRY; exactly one opened address holds that
    // query.
    QTRY_COMPARE(takeOpened().filter(QStringLiteral("?r=app,")).size(), 1);
    QVERIFY(m_window->isVisible());
    // The offer was made once, so this close asks nothing.
    QVERIFY(m_window->close());
    QCOMPARE(m_messages.takeShown(), QList<ScriptedMessageBox::Shown>());
}

// An update closing the program for its new version is not held up by the offer.
void TestMain::noClosePromptWhileUpgrading()
{
    bool upgrading = false;
    // The second argument is asked at close time: it was false when the window was built and turns
    // true only before closing, yet the prompt is skipped.
    TfrmMain window(TfrmMain::StartUpStep(), [&upgrading] { return upgrading; });
    window.show();
    upgrading = true;
    QVERIFY(window.close());
    QCOMPARE(m_messages.takeShown(), QList<ScriptedMessageBox::Shown>());
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMain)
#include "TestMain.moc"
