// The About window, alone and opened from the main window's About command. Link requests are recorded, never opened.
#include "forms/About.h"
#include "forms/Main.h"
#include "links/MyLinks.h"
#include "platform/core/ApplicationTitle.h"
#include "support/AwaitWorkers.h"
#include "support/FixedMachine.h"
#include "support/RecordingServices.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace corvella;

namespace {

// Runs `look` on the first modal window that opens, from inside its event loop, then closes that window.
void inspectNextModal(std::function<void(QWidget*)> look)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, look] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            look(modal);
            modal->close();
        }
    });
    poll->start(10);
}

QString textOf(QWidget* window, const char* label)
{
    return window->findChild<QLabel*>(label)->text();
}

QString homepageLine()
{
    std::string homepage;
    GetHomepageURL(homepage);
    return "Homepage: " + QString::fromStdString(homepage);
}

// The window's accessible objects as the bridge to screen readers walks them.
QList<QAccessibleInterface*> accessibleTree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all{root};
    for (int index = 0; index < root->childCount(); ++index)
        all += accessibleTree(root->child(index));
    return all;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void texts_data();
    void texts();
    void windowAsDrawn();
    void readsInAnyTheme_data();
    void readsInAnyTheme();
    void escapeCloses_data();
    void escapeCloses();
    void newWindowForEachUse();
    void homepageLineOpensHomepageEachClick();
    void homepageLineByKeyboard_data();
    void homepageLineByKeyboard();
    void screenReadersReadTheWindow();

private:
    void setBuildFile(const QByteArray& content);

    QTemporaryDir m_programFolder;
    ProgramFileAt m_programFile{m_programFolder.filePath("corvella")};
    FixedDebugger m_debugger{false};
    RecordingUrlOpener m_opener;
};

void TestAbout::initTestCase()
{
    QVERIFY(m_programFolder.isValid());
}

void TestAbout::init()
{
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    QFile::remove(m_programFolder.filePath("v.dat"));
    m_opener.takeOpened();
}

// The homepage line opens the homepage on a worker.
void TestAbout::cleanupTestCase()
{
    awaitWorkers();
}

void TestAbout::setBuildFile(const QByteArray& content)
{
    QFile file(m_programFolder.filePath("v.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestAbout::texts_data()
{
    QTest::addColumn<QByteArray>("buildFile");
    QTest::addColumn<QString>("version");
    QTest::newRow("with a build") << QByteArray("v=1.114\r\n") << "Build:1.114";
    // The program file here has no version record, so there is no build: the label keeps its design text.
    QTest::newRow("without a build") << QByteArray() << "lblVersion";
}

void TestAbout::texts()
{
    QFETCH(QByteArray, buildFile);
    QFETCH(QString, version);
    if (!buildFile.isEmpty())
        setBuildFile(buildFile);
    platform::setApplicationTitle(QStringLiteral("Corvella Pro (Free)"));
    std::string homepage;
    GetHomepageURL(homepage);
    QVERIFY(!homepage.empty());

    TfrmAbout about;
    QCOMPARE(textOf(&about, "lblApplication"), "Corvella Pro (Free)");
    QCOMPARE(textOf(&about, "lblVersion"), version);
    QCOMPARE(textOf(&about, "Label1"), "Homepage: " + QString::fromStdString(homepage));
}

void TestAbout::windowAsDrawn()
{
    TfrmAbout about;
    about.show();
    QCOMPARE(about.windowTitle(), "About");
    QCOMPARE(about.size(), QSize(407, 254));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    // The banner comes from the program's resources, decoded by the JPEG reader.
    const QPixmap banner = about.findChild<QLabel*>("Image1")->pixmap();
    QCOMPARE(banner.size(), QSize(400, 80));
    // The slogan breaks once, after "cost-effective ".
    QCOMPARE(textOf(&about, "Label4"), "We provide you with a professional and cost-effective \nbulk email solution!");
}

void TestAbout::readsInAnyTheme_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("link");
    QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black) << QColor(0, 0, 255);
    QTest::newRow("dark") << QColor(53, 53, 53) << QColor(Qt::white) << QColor(42, 130, 218);
}

// The title and build are drawn on the light banner: they must stand out from it, not from the theme's window colour.
// The homepage line takes the theme's link colour.
void TestAbout::readsInAnyTheme()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, link);
    const QPalette before = QApplication::palette();
    QPalette theme = before;
    theme.setColor(QPalette::Window, window);
    theme.setColor(QPalette::WindowText, text);
    theme.setColor(QPalette::Link, link);
    QApplication::setPalette(theme);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });

    TfrmAbout about;
    const QColor banner = about.findChild<QLabel*>("Image1")
                              ->pixmap()
                              .toImage()
                              .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .pixelColor(0, 0);
    for (const char* onBanner : {"lblApplication", "lblVersion"}) {
        const QColor drawn = about.findChild<QLabel*>(onBanner)->palette().color(QPalette::WindowText);
        QVERIFY2(std::abs(drawn.lightnessF() - banner.lightnessF()) > 0.5, onBanner);
    }
    QCOMPARE(about.findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText), link);
}

void TestAbout::escapeCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc on OK") << "btnOk" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on the window") << "frmAbout" << int(Qt::Key_Escape) << true;
    QTest::newRow("other key") << "btnOk" << int(Qt::Key_A) << false;
}

void TestAbout::escapeCloses()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QWidget* focused = focus == about.objectName() ? &about : about.findChild<QWidget*>(focus);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(about.isVisible(), !closes);
}

void TestAbout::newWindowForEachUse()
{
    TfrmMain main{TfrmMain::StartUpStep()};
    main.show();
    QAction* about = main.findChild<QAction*>("About1");
    QList<QPointer<QWidget>> shown;
    QStringList titles;
    for (const QString title : {"Corvella", "Corvella Pro"}) {
        platform::setApplicationTitle(title);
        inspectNextModal([&](QWidget* window) {
            shown.append(window);
            titles.append(textOf(window, "lblApplication"));
        });
        about->trigger();
        // Gone once it has closed, and no longer among the main window's children.
        QVERIFY(shown.last().isNull());
        QVERIFY(!main.findChild<TfrmAbout*>());
    }
    QCOMPARE(titles, QStringList({"Corvella", "Corvella Pro"}));
}

void TestAbout::homepageLineOpensHomepageEachClick()
{
    TfrmAbout about;
    about.show();
    QLabel* line = about.findChild<QLabel*>("Label1");
    QCOMPARE(line->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(line, Qt::LeftButton);
    QTest::mouseClick(line, Qt::LeftButton);
    QVERIFY(about.isVisible());
    QList<RecordingUrlOpener::Opened> opened;
    QTRY_VERIFY((opened += m_opener.takeOpened()).size() >= 2);
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened[0].url.find("?r=app,Corvella,") != std::string::npos);
    QCOMPARE(opened[1].url, opened[0].url);
    // Each from a worker of its own, gone once it has opened the page; none may outlive the test.
    for (const RecordingUrlOpener::Opened& each : opened)
        QVERIFY(each.thread != QThread::currentThread());
    QTRY_VERIFY(std::all_of(opened.begin(), opened.end(), [](const auto& each) { return each.thread.isNull(); }));
}

void TestAbout::homepageLineByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    // Held down: one page, and the repeats do not reach the OK button, which Enter presses.
    QTest::newRow("Return held down") << int(Qt::Key_Return) << 2;
}

// The window opens with the focus on OK, so that Enter still closes it; Tab then reaches the homepage line, which shows
// the focus and opens the page once.
void TestAbout::homepageLineByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* ok = about.findChild<QWidget*>("btnOk");
    auto* line = about.findChild<QWidget*>("Label1");
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    const QImage unfocused = line->grab().toImage();

    QTest::keyClick(ok, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    QVERIFY(line->grab().toImage() != unfocused);
    QTest::keyPress(line, Qt::Key(key));
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(line, &held);
    }
    QTest::keyRelease(line, Qt::Key(key));
    awaitWorkers();
    const QList<RecordingUrlOpener::Opened> opened = m_opener.takeOpened();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].url.find("?r=app,Corvella,") != std::string::npos);
    QVERIFY(about.isVisible());

    QTest::keyClick(line, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), ok);
}

// A screen reader hears the homepage line as a link it can press, and a name for every control it can reach.
void TestAbout::screenReadersReadTheWindow()
{
    TfrmAbout about;
    about.show();
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(about.findChild<QWidget*>("Label1"));
    QCOMPARE(line->role(), QAccessible::Link);
    QCOMPARE(line->text(QAccessible::Name), homepageLine());
    QVERIFY(line->state().focusable);

    for (QAccessibleInterface* each : accessibleTree(QAccessible::queryAccessibleInterface(&about))) {
        if (each->state().focusable)
            QVERIFY2(!each->text(QAccessible::Name).isEmpty(), qPrintable(each->object()->objectName()));
    }

    QAccessibleActionInterface* actions = line->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    awaitWorkers();
    QCOMPARE(m_opener.takeOpened().size(), 1);
}

QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
