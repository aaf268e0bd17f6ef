#include "support/NginxServer.h"

#include "support/FileContent.h"
#include "support/LoopbackPort.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUuid>

namespace {

QByteArray configuration(const QString& folder, quint16 port)
{
    // Quoted, so that a build folder with blanks in its path works.
    const auto at = [root = QFile::encodeName(folder)](const char* name) { return '"' + root + name + '"'; };
    return "daemon off;\n"
           "master_process off;\n"
           "worker_processes 1;\n"
           "pid " + at("/nginx.pid") + ";\n"
           "error_log " + at("/error.log") + ";\n"
           "events { worker_connections 64; }\n"
           "http {\n"
           "    access_log off;\n"
           "    client_body_temp_path " + at("/temp/body") + ";\n"
           "    proxy_temp_path " + at("/temp/proxy") + ";\n"
           "    fastcgi_temp_path " + at("/temp/fastcgi") + ";\n"
           "    uwsgi_temp_path " + at("/temp/uwsgi") + ";\n"
           "    scgi_temp_path " + at("/temp/scgi") + ";\n"
           "    default_type application/octet-stream;\n"
           "    server {\n"
           "        listen 127.0.0.1:" + QByteArray::number(port) + ";\n"
           "        root " + at("/docroot") + ";\n"
           "        location = /moved { return 302 /corvella.ini; }\n"
           "        location /fresh/ { if ($http_cache_control !~ no-cache) { return 409; } }\n"
           "        location /private/ {\n"
           "            auth_basic \"" + NginxServer::kRealm + "\";\n"
           "            auth_basic_user_file " + at("/htpasswd") + ";\n"
           "        }\n"
           "    }\n"
           "}\n";
}

} // namespace

NginxServer::NginxServer() : m_folder(QCoreApplication::applicationDirPath() + QStringLiteral("/nginx-XXXXXX"))
{
    QDir(m_folder.path()).mkpath(QStringLiteral("docroot"));
    QDir(m_folder.path()).mkpath(QStringLiteral("temp"));
    writeContent(m_folder.filePath(QStringLiteral("htpasswd")), {});
}

NginxServer::~NginxServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(10000);
}

bool NginxServer::start(QString& why)
{
    if (!m_folder.isValid()) {
        why = QStringLiteral("no folder for nginx: ") + m_folder.errorString();
        return false;
    }
    // The free port found may be taken by another test before nginx binds it; another one is tried then.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (startOn(unusedLoopbackPort(), why))
            return true;
    }
    return false;
}

bool NginxServer::startOn(quint16 port, QString& why)
{
    const QString folder = m_folder.path();
    const QString configurationFile = m_folder.filePath(QStringLiteral("nginx.conf"));
    if (port == 0 || !writeContent(configurationFile, configuration(folder, port))) {
        why = QStringLiteral("cannot prepare nginx in ") + folder;
        return false;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(NGINX_PROGRAM),
                    {QStringLiteral("-p"), folder, QStringLiteral("-c"), configurationFile, QStringLiteral("-e"),
                     m_folder.filePath(QStringLiteral("error.log"))});
    if (!m_process.waitForStarted(10000)) {
        why = QStringLiteral(NGINX_PROGRAM ": ") + m_process.errorString();
        return false;
    }
    // Only our own nginx knows the token: a server that took the port in the meantime is not taken for it.
    const QByteArray token = QUuid::createUuid().toByteArray();
    if (!putFile(QStringLiteral("fixture-token.txt"), token)) {
        why = QStringLiteral("cannot write the token file");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) {
            probe.write("GET /fixture-token.txt HTTP/1.0\r\n\r\n");
            QByteArray answer;
            while (probe.waitForReadyRead(2000))
                answer += probe.readAll();
            if (answer.endsWith(token)) {
                m_port = port;
                return true;
            }
        }
        m_process.waitForFinished(50);
    }
    QFile log(m_folder.filePath(QStringLiteral("error.log")));
    log.open(QIODevice::ReadOnly);
    why = QStringLiteral("nginx did not listen on port %1: %2").arg(port).arg(QString::fromLocal8Bit(log.readAll()));
    m_process.kill();
    m_process.waitForFinished(10000);
    return false;
}

bool NginxServer::putFile(const QString& path, const QByteArray& bytes, qint64 modifiedSeconds)
{
    const QString fullPath = documentRoot() + QLatin1Char('/') + path;
    if (!writeContent(fullPath, bytes))
        return false;
    QFile file(fullPath);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromSecsSinceEpoch(modifiedSeconds, Qt::UTC), QFileDevice::FileModificationTime);
}

bool NginxServer::setUser(const QByteArray& user, const QByteArray& password)
{
    // nginx reads "{SHA}" followed by the Base64 of the password's SHA-1, as Apache's htpasswd -s writes it.
    const QByteArray digest = QCryptographicHash::hash(password, QCryptographicHash::Sha1).toBase64();
    return writeContent(m_folder.filePath(QStringLiteral("htpasswd")), user + ":{SHA}" + digest + "\n");
}

QString NginxServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
}
