#pragma once

#include "platform/core/ApplicationTitle.h"
#include "platform/system/Replaceable.h"

#include <QMessageBox>
#include <QString>

namespace corvella::platform {

// The platform's simple message box: modal, captioned with the application title.
class MessageBox : public Replaceable<MessageBox>
{
public:
    enum Button {
        NoButton = QMessageBox::NoButton,
        Ok = QMessageBox::Ok,
        Cancel = QMessageBox::Cancel,
        Yes = QMessageBox::Yes,
        No = QMessageBox::No,
        // Buttons of the program's own, past the platform's standard buttons: the crash reporter's, and one that
        // opens the folder something was written to.
        SendReport = QMessageBox::LastButton << 1,
        OpenFolder = QMessageBox::LastButton << 2,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    enum Icon {
        NoIcon = QMessageBox::NoIcon,
        Information = QMessageBox::Information,
        Question = QMessageBox::Question,
        Warning = QMessageBox::Warning,
        Critical = QMessageBox::Critical,
    };

    virtual ~MessageBox() = default;

    // Returns the button chosen. Closing the box counts as its No or Cancel button, or as OK when it has neither.
    // An empty caption stands for the application title.
    Button show(const QString& text, Buttons buttons = Ok, Button defaultButton = Ok, Icon icon = NoIcon,
                const QString& caption = QString())
    {
        return showBox(text, buttons, defaultButton, icon, caption.isEmpty() ? applicationTitle() : caption);
    }

protected:
    // What show() does, with every argument given and the caption filled in.
    virtual Button showBox(const QString& text, Buttons buttons, Button defaultButton, Icon icon,
                           const QString& caption);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageBox::Buttons)

// A modal message box with OK; captioned with `caption`, or the application title when it is empty; the error icon
// when `error`, the information icon otherwise.
void ShowAppMessage(const QString& text, bool error, const QString& caption);

} // namespace corvella::platform
