#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// An HTTP server in the test's own event loop for what a real server does not do on request: it answers every
// request with the bytes it was given, then stays silent with the connection open, or closes it when `closeAfter`
// is set. No bytes at all make a server that accepts and never answers.
class ScriptedHttpServer : public QTcpServer
{
public:
    ScriptedHttpServer(QByteArray reply, bool closeAfter) : m_answer(std::move(reply)), m_closeAfter(closeAfter)
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                client->setParent(this);
                connect(client, &QTcpSocket::readyRead, client, [this, client] { sendAnswer(client); });
            }
        });
    }

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path); }

private:
    void sendAnswer(QTcpSocket* client)
    {
        client->readAll();
        if (m_answer.isEmpty())
            return;
        client->write(m_answer);
        if (m_closeAfter)
            client->disconnectFromHost();
    }

    const QByteArray m_answer;
    const bool m_closeAfter;
};
