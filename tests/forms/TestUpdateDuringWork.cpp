// The update check's question arriving while the main window counts or splits. Shown at once it could not be
// answered, the program taking no input but the progress dialog's, and its modality would keep the user from the
// dialog's Cancel: it waits for the work to end.
#include "forms/Main.h"
#include "forms/SourceListView.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/DirectoryEdit.h"
#include "support/EndlessSource.h"
#include "support/EventSpy.h"
#include "support/RecordingServices.h"
#include "support/ScriptedDialogs.h"
#include "update/windows/UpdateWindows.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace corvella;

class TestUpdateDuringWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void questionWaitsForTheWorkThenIsAnswered_data();
    void questionWaitsForTheWorkThenIsAnswered();
};

void TestUpdateDuringWork::initTestCase()
{
    platform::setApplicationTitle(QStringLiteral("Corvella"));
    // A pipe whose reader has gone must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

void TestUpdateDuringWork::questionWaitsForTheWorkThenIsAnswered_data()
{
    QTest::addColumn<bool>("splitting");
    QTest::newRow("counting") << false;
    QTest::newRow("splitting") << true;
}

// The question comes once the work has lasted long enough for its progress dialog, and the source comes to its end
// right after. The question shows once the work is over, without the hourglass, and takes the user's Yes; the work
// completes as it would have without the question.
void TestUpdateDuringWork::questionWaitsForTheWorkThenIsAnswered()
{
    QFETCH(bool, splitting);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedMessageBox messages;
    ScriptedFileDialog files;
    CountingBeep beep;
    TfrmMain window{TfrmMain::StartUpStep()};
    window.show();
    const QString endless = folder.filePath(QStringLiteral("endless.txt"));
    EndlessSource source(endless);
    QVERIFY(source.isReady());
    window.findChild<platform::DirectoryEdit*>(QStringLiteral("DestDirectory"))->setText(folder.path());
    UpdateWindows updateWindows;

    // Until the check is armed, the user cancels the work.
    bool armed = false;
    bool asked = false;
    bool upgrade = false;
    bool workOverWhenShown = false;
    bool turnedAway = false;
    const EventSpy spy([&](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return;
        const QPointer<QWidget> shown = static_cast<QWidget*>(watched);
        if (shown->objectName() == QLatin1String("dlgProgress") && !armed) {
            QTimer::singleShot(0, shown,
                               [shown] { QTest::mouseClick(shown->findChild<QPushButton*>(), Qt::LeftButton); });
        } else if (shown->objectName() == QLatin1String("dlgProgress")) {
            QTimer::singleShot(0, &window, [&] {
                QTimer::singleShot(0, &window, [&source] { source.finish(); });
                asked = true;
                upgrade = updateWindows.AskUpgrade(QStringLiteral("Fixes."));
            });
        } else if (shown->objectName() == QLatin1String("TauAutoUpgraderUpgradeMessageForm")) {
            workOverWhenShown =
                !QGuiApplication::overrideCursor() && !window.findChild<QWidget*>(QStringLiteral("dlgProgress"));
            QTimer::singleShot(0, shown, [shown, &turnedAway] {
                QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("YesBtn")), Qt::LeftButton);
                // A click the program turned away would leave the question waiting for ever: hidden, it answers as
                // a cancel, even where the program turns away a request to close it.
                if (shown && shown->isVisible()) {
                    turnedAway = true;
                    shown->hide();
                }
            });
        }
    });

    files.setNextFileNames({endless});
    if (splitting) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
        QCOMPARE(messages.takeTexts(), QStringList{"Counting cancelled."});
        armed = true;
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SplitNormal")), Qt::LeftButton);
        QCOMPARE(messages.takeTexts().value(0).section('\n', 0, 0), QStringLiteral("Done"));
        QCOMPARE(beep.takeCount(), 1);
        QVERIFY(!QDir(folder.path()).entryList({QStringLiteral("email1-*.txt")}, QDir::Files).isEmpty());
    } else {
        armed = true;
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
        QCOMPARE(messages.takeTexts(), QStringList());
        const QTreeWidgetItem* row = window.findChild<SourceListView*>()->topLevelItem(0);
        QVERIFY(SourceListView::countOf(row).value_or(0) > 0);
    }
    QVERIFY(asked);
    QVERIFY(!turnedAway);
    QVERIFY(workOverWhenShown);
    QVERIFY(upgrade);
}

QTEST_MAIN(TestUpdateDuringWork)
#include "TestUpdateDuringWork.moc"
