#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace corvella::platform {

// The whole application shows the hourglass cursor while one of these lives, however the work ends.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace corvella::platform
