/*
 * Reports whether the system's reachability information shows a network connection, and counts the
 * program as online when no such information can be had.
 */
#include "platform/Online.h"

#include <QNetworkInformation>

namespace corvella::platform {

bool IsOnline()
{
    // The backend is loaded on first use only. When none offers reachability there is nothing to
    // ask, so the answer is online.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    // Every state but Disconnected counts as online, including Unknown, Local and Site.
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace corvella::platform
