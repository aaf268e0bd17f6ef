#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// An HTTP server in the test's own event loop for what a real server does not do on request: it answers every
// request with the pieces it was given, `gapMs` apart, then stays silent with the connection open, or closes it
// when `closeAfter` is set. No pieces at all make a server that accepts and never answers.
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
                connect(client, &QTcpSocket::readyRead, client, [this, client] {
                    m_requests.append(client->readAll());
                    sendFrom(client, 0);
                });
            }
        });
    }
    ScriptedHttpServer(const QByteArray& answer, bool closeAfter)
        : ScriptedHttpServer(answer.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{answer}, closeAfter)
    {
    }

    // What the clients sent, as it came.
    const QByteArrayList& requests() const { return m_requests; }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

private:
    void sendFrom(QTcpSocket* client, qsizetype piece)
    {
        if (piece == m_pieces.size()) {
            if (m_closeAfter && !m_pieces.isEmpty())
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
};
