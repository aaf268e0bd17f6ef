/*
 * Keeps the application title in one string guarded by a mutex. Readers get a copy, and the title
 * is empty until someone sets it.
 */
#include "platform/core/ApplicationTitle.h"

#include <QMutex>

namespace corvella::platform {

namespace {
QMutex titleLock;
QString title;
} // namespace

QString applicationTitle()
{
    const QMutexLocker locker(&titleLock);
    return title;
}

void setApplicationTitle(const QString& newTitle)
{
    const QMutexLocker locker(&titleLock);
    title = newTitle;
}

} // namespace corvella::platform
