#pragma once

#include <QHostAddress>
#include <QTcpServer>

// A loopback port where nothing listens, as far as one can tell: one that was free a moment ago.
inline quint16 unusedLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}
