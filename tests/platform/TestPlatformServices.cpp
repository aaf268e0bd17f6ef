/*
 * Tests platform services under the program's own application object: message boxes answering keys
 * with the application title as caption, captions reaching the window system, the open-files
 * dialog accepting typed names, and an exception escaping an event handler being reported. Each
 * dialog test arms answerNextDialog before the call that opens a modal dialog; the callback reads
 * the dialog and then closes it so the blocking call returns. The application title is shared
 * state, set again by each test that checks it in a caption.
 */
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/WindowCaption.h"
#include "platform/system/Errors.h"
#include "support/AnswerNextDialog.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace corvella;
using platform::MessageBox;

namespace {

// Throws from its event handler, as a handler not connected through connectGuarded could.
class ThrowingObject : public QObject
{
public:
    // The throw on QEvent::User comes before the count, so m_handled counts only events that reach
    // QObject::event; a User event followed by a User+1 event leaves it at 1.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw InOutError("File access denied");
        ++m_handled;
        return QObject::event(event);
    }
    int handled() const { return m_handled; }

private:
    int m_handled = 0;
};

} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void captionReachesTheWindowSystem_data();
    void captionReachesTheWindowSystem();
    void openFilesDialogTakesTypedNamesThatDoNotExist();
    void errorEscapingAnEventHandlerIsShown();
};

// Each row gives the offered buttons as a combined flag value, the default button, the key pressed
// and the expected answer. With Yes|No and Yes as default, Escape still answers No; with Ok alone,
// Escape answers Ok.
void TestPlatformServices::messageBoxAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");

    QTest::newRow("OK by Enter") << int(MessageBox::Ok) << int(MessageBox::Ok) << int(Qt::Key_Return)
                                 << int(MessageBox::Ok);
    QTest::newRow("OK by Escape") << int(MessageBox::Ok) << int(MessageBox::Ok) << int(Qt::Key_Escape)
                                  << int(MessageBox::Ok);
    QTest::newRow("Yes by Enter") << int(MessageBox::Yes | MessageBox::No) << int(MessageBox::Yes)
                                  << int(Qt::Key_Return) << int(MessageBox::Yes);
    QTest::newRow("No by Enter") << int(MessageBox::Yes | MessageBox::No) << int(MessageBox::No) << int(Qt::Key_Return)
                                 << int(MessageBox::No);
    QTest::newRow("No by Escape") << int(MessageBox::Yes | MessageBox::No) << int(MessageBox::Yes)
                                  << int(Qt::Key_Escape) << int(MessageBox::No);
    QTest::newRow("Send Report by Enter") << int(MessageBox::Ok | MessageBox::SendReport) << int(MessageBox::SendReport)
                                          << int(Qt::Key_Return) << int(MessageBox::SendReport);
    QTest::newRow("OK by Escape beside Send Report")
        << int(MessageBox::Ok | MessageBox::SendReport) << int(MessageBox::Ok) << int(Qt::Key_Escape)
        << int(MessageBox::Ok);
}

void TestPlatformServices::messageBoxAnswers()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, key);
    QFETCH(int, answer);

    platform::setApplicationTitle(QStringLiteral("Brand title"));
    QString caption;
    QString text;
    // Armed before show(), which blocks inside the modal dialog; the callback runs while it is
    // open, records what it shows and ends it by key.
    answerNextDialog([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // Relies on the next dialog being a QMessageBox.
        text = static_cast<QMessageBox*>(dialog)->text();
        QTest::keyClick(dialog, static_cast<Qt::Key>(key));
    });
    // Buttons::fromInt turns the int column back into a flag set.
    QCOMPARE(MessageBox::instance().show(QStringLiteral("Question?"), MessageBox::Buttons::fromInt(buttons),
                                         static_cast<MessageBox::Button>(defaultButton)),
             static_cast<MessageBox::Button>(answer));
    QCOMPARE(caption, QStringLiteral("Brand title"));
    QCOMPARE(text, QStringLiteral("Question?"));
}

void TestPlatformServices::captionReachesTheWindowSystem_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << "";
    QTest::newRow("longer than the text") << "Corvella Mailing List and Address Splitter";
}

// On its way to the window system Qt replaces an empty caption with the program's file name, so an empty caption must
// reach it blank. The window manager draws the caption in a title-bar font beside its buttons, and cuts it where the
// box is too narrow.
void TestPlatformServices::captionReachesTheWindowSystem()
{
    QFETCH(QString, title);
    QWidget window;
    platform::setWindowCaption(&window, title);
    window.show();
    // Checked separately because trimmed() alone would let an empty window title pass for the
    // empty row.
    QVERIFY(!window.windowHandle()->title().isEmpty());
    QCOMPARE(window.windowHandle()->title().trimmed(), title);

    platform::setApplicationTitle(title);
    QString caption;
    int width = 0;
    QFont captionFont;
    answerNextDialog([&](QWidget* dialog) {
        caption = dialog->windowHandle()->title();
        width = dialog->width();
        captionFont = dialog->font();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    MessageBox::instance().show(QStringLiteral("Done"));
    QVERIFY(!caption.isEmpty());
    QCOMPARE(caption.trimmed(), title);
    // Bold stands in for the title-bar font; 100 pixels are allowed for the title-bar buttons. For
    // the empty row the text advance is 0, so the box must still be at least 100 wide.
    captionFont.setBold(true);
    constexpr int titleBarButtons = 100;
    QVERIFY2(width >= QFontMetrics(captionFont).horizontalAdvance(title) + titleBarButtons,
             qPrintable(QString::number(width)));
}

void TestPlatformServices::openFilesDialogTakesTypedNamesThatDoNotExist()
{
    const QTemporaryDir folder;
    QStringList filters;
    QString startedIn;
    answerNextDialog([&](QWidget* widget) {
        auto* dialog = static_cast<QFileDialog*>(widget);
        startedIn = dialog->directory().absolutePath();
        // The widgets are found by object name; with no combo box, filters stays empty and the
        // last compare fails.
        const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int index = 0; types && index < types->count(); ++index)
            filters.append(types->itemText(index) + (index == types->currentIndex() ? "*" : ""));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Two quoted names in one line select several files; neither exists in the fresh folder.
        name->setText(R"("one.txt" "two.txt")");
        // Should the dialog refuse the names, the test ends instead of waiting: it warns in a box of its own.
        QTimer::singleShot(200, dialog, [dialog] {
            if (QWidget* warning = QApplication::activeModalWidget(); warning && warning != dialog)
                warning->close();
        });
        QTest::keyClick(name, Qt::Key_Return);
        // A dialog still open after Return is rejected, so getOpenFileNames returns and the
        // compares fail rather than the test hanging.
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->reject();
    });
    const QStringList chosen = platform::FileDialog::instance().getOpenFileNames(
        nullptr, QStringLiteral("Select"), {QStringLiteral("*.txt (*.txt)"), QStringLiteral("All Files (*)")},
        folder.path());
    // Absolute paths are compared on both sides, so the start folder matches however folder.path()
    // is spelled.
    QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
    QCOMPARE(chosen, (QStringList{folder.filePath("one.txt"), folder.filePath("two.txt")}));
    QCOMPARE(filters, (QStringList{"*.txt*", "All Files"}));
}

// The backstop behind connectGuarded: the error is shown with the application title, and the next event is handled.
void TestPlatformServices::errorEscapingAnEventHandlerIsShown()
{
    ScriptedMessageBox messages;
    platform::setApplicationTitle(QStringLiteral("Brand title"));
    ThrowingObject receiver;
    QEvent failing(QEvent::User);
    // sendEvent delivers at once, so the throw happens inside this call; the test expects it to
    // return and the posted User+1 event to be handled by processEvents, giving a count of 1.
    QCoreApplication::sendEvent(&receiver, &failing);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();
    QCOMPARE(receiver.handled(), 1);
    // Exactly one critical box is expected, titled with the application title and carrying the
    // exception's text.
    QCOMPARE(messages.takeShown(),
             (QList<ScriptedMessageBox::Shown>{{"Brand title", "File access denied", MessageBox::Critical}}));
}

int main(int argc, char* argv[])
{
    // The program's own application object is used instead of QTEST_MAIN's, so events go through
    // it as in the program.
    platform::Application application(argc, argv);
    TestPlatformServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPlatformServices.moc"
