#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

namespace corvella::platform {

// The platform's simple message box: modal, captioned with the application title.
class MessageBox
{
public:
    enum Button {
        NoButton = QMessageBox::NoButton,
        Ok = QMessageBox::Ok,
        Cancel = QMessageBox::Cancel,
        Yes = QMessageBox::Yes,
        No = QMessageBox::No,
        // A button of the crash reporter's own, past the platform's standard buttons.
        SendReport = QMessageBox::LastButton << 1,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    enum Icon {
        NoIcon = QMessageBox::NoIcon,
        Information = QMessageBox::Information,
        Question = QMessageBox::Question,
        Critical = QMessageBox::Critical,
    };

    // Returns the button chosen. Closing the box counts as its No or Cancel button, or as OK when it has neither.
    // An empty caption stands for the application title.
    static Button show(const QString& text, Buttons buttons = Ok, Button defaultButton = Ok, Icon icon = NoIcon,
                       const QString& caption = QString());

    // Test seam: in test mode nothing is shown; each message is recorded and answered with the next queued answer,
    // or with its default button when none is queued.
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon = NoIcon;
        bool operator==(const Shown&) const = default;
    };
    static void setTestMode(bool on);
    static void setNextAnswer(Button answer);
    static QList<Shown> takeShown();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageBox::Buttons)

} // namespace corvella::platform
