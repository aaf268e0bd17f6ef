// The folder field as keyboard and screen-reader users meet it, in a form laid out as the main window's: a field
// before it and one after it, the tab order set as a form file sets it.
#include "platform/desktop/DirectoryEdit.h"
#include "support/ScriptedDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace corvella;

namespace {

// Puts a plain line edit before the folder field and another after it in a vertical layout, so Tab
// and Backtab have somewhere to come from and go to on both sides of the field.
class Form : public QWidget
{
public:
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(folder);
        layout->addWidget(after);
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        // These two calls chain the order "before", folder, "after", as a form file would; the
        // rows expect Tab to stop on the folder's inner field and then its button before it
        // reaches "after".
        QWidget::setTabOrder(before, folder);
        QWidget::setTabOrder(folder, after);
    }

    // findChild searches the whole tree beneath the form, so it finds the folder's own children
    // "edit" and "browse" as well as "before" and "after"; it returns null for a name nothing
    // carries.
    QWidget* control(const QString& name) { return findChild<QWidget*>(name); }

    // The members are built in declaration order, before the constructor body runs, and each is
    // parented to the form, which deletes it.
    QLineEdit* before = new QLineEdit(this);
    platform::DirectoryEdit* folder = new platform::DirectoryEdit(this);
    QLineEdit* after = new QLineEdit(this);
};

// Returns the string the accessibility bridge reports for one role of the widget, such as Name or
// Description.
QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

} // namespace

class TestDirectoryEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void focusGoesToTheField();
    void tabReachesTheButton_data();
    void tabReachesTheButton();
    void keysPressTheButton_data();
    void keysPressTheButton();
    void screenReadersHearNames();

private:
    std::unique_ptr<Form> m_form;
};

// Each test function gets a fresh form, and waits until its window is active, because focus and
// key events only reach the widgets of an active window.
void TestDirectoryEdit::init()
{
    m_form = std::make_unique<Form>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestDirectoryEdit::cleanup()
{
    // Destroying the form between functions keeps focus left by one row from reaching the next.
    m_form.reset();
}

void TestDirectoryEdit::focusGoesToTheField()
{
    m_form->folder->setFocus();
    // Focus given to the composite folder widget is expected to land on its inner field named
    // "edit". QTRY_COMPARE polls because the focus change can arrive through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), m_form->control("edit"));
}

void TestDirectoryEdit::tabReachesTheButton_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Each row starts focus at one named control, presses one key and names the control that must
    // hold focus afterwards; the Backtab rows walk the same chain backwards.
    QTest::newRow("into the field") << "before" << int(Qt::Key_Tab) << "edit";
    QTest::newRow("field to button") << "edit" << int(Qt::Key_Tab) << "browse";
    QTest::newRow("button to the next control") << "browse" << int(Qt::Key_Tab) << "after";
    QTest::newRow("back from the next control") << "after" << int(Qt::Key_Backtab) << "browse";
    QTest::newRow("back from the button") << "browse" << int(Qt::Key_Backtab) << "edit";
}

void TestDirectoryEdit::tabReachesTheButton()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QWidget* start = m_form->control(from);
    // Focus is set as Tab would set it, then awaited, so the key click below starts from the
    // intended control.
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);

    // The key is kept as an int in the data table and cast back to Qt::Key here.
    QTest::keyClick(start, Qt::Key(key));
    QTRY_COMPARE(QApplication::focusWidget(), m_form->control(to));
}

void TestDirectoryEdit::keysPressTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("opens");
    // autoRepeat marks the press as a repeat from a key held down; "opens" says whether the folder
    // dialog must appear.
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << true;
    // A held Enter would open the dialog again as soon as it closed.
    QTest::newRow("Return held down") << int(Qt::Key_Return) << true << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << false << false;
}

void TestDirectoryEdit::keysPressTheButton()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, opens);
    // dialogs answers the next folder dialog with "/chosen/folder" and keeps each dialog shown, so
    // the row can count them.
    ScriptedFileDialog dialogs;
    dialogs.setNextDirectory(QStringLiteral("/chosen/folder"));
    // A known starting text lets the last comparison tell an opened dialog (text replaced) from
    // none (text kept).
    m_form->folder->setText(QStringLiteral("/before"));
    QWidget* field = m_form->control("edit");
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Tab);
    QWidget* button = m_form->control("browse");
    QTRY_COMPARE(QApplication::focusWidget(), button);

    // The press and release are built by hand rather than sent with keyClick, so both carry the
    // row's autoRepeat flag.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(button, &release);

    // For example, "Return" expects one dialog and "/chosen/folder"; "Return held down" and "a
    // letter" expect none and "/before".
    QCOMPARE(dialogs.takeShown().size(), opens ? 1 : 0);
    QCOMPARE(m_form->folder->text(), opens ? "/chosen/folder" : "/before");
}

// What the bridge to screen readers reads: the button says what it does, not its dots, and the field takes the name
// its owner gives it.
void TestDirectoryEdit::screenReadersHearNames()
{
    m_form->folder->setFieldAccessibleName(QStringLiteral("Destination folder"));
    QWidget* button = m_form->control("browse");
    const QString name = accessibleText(button, QAccessible::Name);
    // On failure the name that was read is printed with the message.
    QVERIFY2(!name.isEmpty() && !name.contains(QStringLiteral("...")), qPrintable(name));
    QVERIFY(!accessibleText(button, QAccessible::Description).isEmpty());
    QCOMPARE(accessibleText(m_form->control("edit"), QAccessible::Name), "Destination folder");
}

QTEST_MAIN(TestDirectoryEdit)
#include "TestDirectoryEdit.moc"
