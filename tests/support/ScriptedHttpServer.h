#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

// An HTTP server in the test's own event loop for what a real server does not do on request: it answers every
// request with the pieces it was given, `gapMs` apart, then stays silent with the connection open, or closes it
// when `closeAfter` is set. No pieces at all make a server that accepts and never answers, until the test has it
// answer the requests waiting.
class ScriptedHttpServer : public QTcpServer
{
public:
    ScriptedHttpServer(QList<QByteArray> pieces, bool closeAfter, int gapMs = 0)
        : m_pieces(std::move(pieces)), m_closeAfter(closeAfter), m_gapMs(gapMs)
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                client->setParent(this);
                connect(client, &QTcpSocket::readyRead, client, [this, client] { readFrom(client); });
            }
        });
    }
    ScriptedHttpServer(const QByteArray& answer, bool closeAfter)
        : ScriptedHttpServer(answer.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{answer}, closeAfter)
    {
    }

    // Each request the clients sent, its request line and headers as they came, however the bytes arrived.
    const QByteArrayList& requests() const { return m_requests; }

    // For a server without pieces: answers each request not answered yet, then closes its connection.
    void answerWaiting(const QByteArray& answer)
    {
        for (const QPointer<QTcpSocket>& client : std::exchange(m_waiting, {})) {
            if (client) {
                client->write(answer);
                client->disconnectFromHost();
            }
        }
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

private:
    // The clients send GET requests only: a request ends with the blank line after its headers.
    void readFrom(QTcpSocket* client)
    {
        QByteArray& received = m_received[client];
        received += client->readAll();
        for (qsizetype end = received.indexOf("\r\n\r\n"); end >= 0; end = received.indexOf("\r\n\r\n")) {
            m_requests.append(received.left(end + 4));
            received.remove(0, end + 4);
            if (m_pieces.isEmpty())
                m_waiting.append(client);
            else
                sendFrom(client, 0);
        }
    }

    void sendFrom(QTcpSocket* client, qsizetype piece)
    {
        if (piece == m_pieces.size()) {
            if (m_closeAfter)
                client->disconnectFromHost();
            return;
        }
        client->write(m_pieces.at(piece));
        QTimer::singleShot(piece + 1 == m_pieces.size() ? 0 : m_gapMs, client,
                           [this, client, piece] { sendFrom(client, piece + 1); });
    }

    const QList<QByteArray> m_pieces;
    const bool m_closeAfter;
    const int m_gapMs;
    QByteArrayList m_requests;
    QHash<QTcpSocket*, QByteArray> m_received;
    QList<QPointer<QTcpSocket>> m_waiting;
};
