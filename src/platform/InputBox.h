#pragma once

#include <QList>
#include <QString>

namespace corvella::platform {

// The platform's modal input dialog with an edit field, OK and Cancel.
class InputBox
{
public:
    // The text as typed when the user presses OK; `preset` when the dialog is cancelled or closed.
    static QString get(const QString& caption, const QString& prompt, const QString& preset);

    // Test seam: in test mode nothing is shown; each call is recorded and answered with the next queued answer, or
    // cancelled when none is queued.
    struct Shown
    {
        QString caption;
        QString prompt;
        QString preset;
        bool operator==(const Shown&) const = default;
    };
    static void setTestMode(bool on);
    static void setNextText(const QString& text);
    static void setNextCancel();
    static QList<Shown> takeShown();
};

} // namespace corvella::platform
