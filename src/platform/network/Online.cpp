/*
 * Reports the computer offline only when Qt's network information, loaded on first need, reports
 * it disconnected.
 */
#include "platform/network/Online.h"

#include <QNetworkInformation>

namespace corvella::platform {

bool NetworkState::isOnline() const
{
    // When no backend can tell reachability, count as online.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool IsOnline()
{
    return NetworkState::instance().isOnline();
}

} // namespace corvella::platform
