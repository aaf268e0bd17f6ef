#pragma once

#include "platform/system/Replaceable.h"

#include <QString>

namespace corvella::platform {

// The platform's modal input dialog with an edit field, OK and Cancel.
class InputBox : public Replaceable<InputBox>
{
public:
    virtual ~InputBox() = default;
    // The text as typed when the user presses OK; `preset` when the dialog is cancelled or closed.
    virtual QString get(const QString& caption, const QString& prompt, const QString& preset);
};

} // namespace corvella::platform
