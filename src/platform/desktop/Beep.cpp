/*
 * The default beep goes to QApplication's beep.
 */
#include "platform/desktop/Beep.h"

#include <QApplication>

namespace corvella::platform {

void Beep::play()
{
    QApplication::beep();
}

} // namespace corvella::platform
