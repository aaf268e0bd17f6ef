#pragma once

#include <QGuiApplication>
#include <QString>

namespace corvella::platform {

// The product's name wherever the program shows or sends it. Start-up replaces it with the brand title, so read it
// when it is needed instead of keeping a copy.
inline QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

inline void setApplicationTitle(const QString& title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

} // namespace corvella::platform
