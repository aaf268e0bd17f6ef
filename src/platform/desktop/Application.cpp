/*
 * Installs QApplication's beep as Beep's sound and wraps each event delivery in a catch-all that
 * reports the exception and returns the event as unhandled.
 */
#include "platform/desktop/Application.h"

#include "platform/core/Beep.h"
#include "platform/desktop/ExceptionHandling.h"

namespace corvella::platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    Beep::setSound(&QApplication::beep);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
}

void closeApplication()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace corvella::platform
