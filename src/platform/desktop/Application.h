#pragma once

#include <QApplication>

namespace corvella::platform {

// The program's application object. Handlers are connected through connectGuarded; whatever still escapes an event
// handler is caught here and reported, so the program goes on.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Closes the program's windows and then ends its event loop, as a program does that is about to be replaced.
void closeApplication();

} // namespace corvella::platform
