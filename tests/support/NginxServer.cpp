#include "support/NginxServer.h"

#include "support/FileContent.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket on a loopback port the system picks, closed on exec: only the nginx it is handed to keeps it.
int listeningSocket(quint16& port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener, 64) == 0 && ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
        return listener;
    }
    if (listener >= 0)
        ::close(listener);
    return -1;
}

QByteArray configuration(const QString& folder, quint16 port)
{
    // Quoted, so that a build folder with blanks in its path works.
    const auto at = [root = QFile::encodeName(folder)](const char* name) { return '"' + root + name + '"'; };
    // Started by root, the worker would read the files as "nobody", who may not enter the build folder.
    const passwd* user = ::geteuid() == 0 ? ::getpwuid(0) : nullptr;
    // A master process: nginx 1.22 without one crashes on a listening socket it inherits.
    return "daemon off;\n"
           "master_process on;\n"
           "worker_processes 1;\n" +
           (user ? "user " + QByteArray(user->pw_name) + ";\n" : QByteArray()) +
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
           "        location = /fixture-ready { return 204; }\n"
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
    const QString folder = m_folder.path();
    // The port is taken before nginx starts and stays taken: nginx gets the listening socket itself, through the
    // variable it reads its inherited sockets from, and serves the "listen" of its configuration with it.
    quint16 port = 0;
    const int listener = listeningSocket(port);
    const QString configurationFile = m_folder.filePath(QStringLiteral("nginx.conf"));
    if (listener < 0 || !writeContent(configurationFile, configuration(folder, port))) {
        if (listener >= 0)
            ::close(listener);
        why = QStringLiteral("cannot prepare nginx in ") + folder;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NGINX"), QString::number(listener) + QLatin1Char(';'));
    m_process.setProcessEnvironment(environment);
    m_process.setChildProcessModifier([listener] { ::fcntl(listener, F_SETFD, 0); });
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(NGINX_PROGRAM),
                    {QStringLiteral("-p"), folder, QStringLiteral("-c"), configurationFile, QStringLiteral("-e"),
                     m_folder.filePath(QStringLiteral("error.log"))});
    const bool started = m_process.waitForStarted(10000);
    ::close(listener);
    if (!started) {
        why = QStringLiteral(NGINX_PROGRAM ": ") + m_process.errorString();
        return false;
    }
    // The port accepts connections from the start; the first answer shows that nginx serves them.
    const QDeadlineTimer deadline(30000);
    QByteArray answer;
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    if (probe.waitForConnected(10000)) {
        probe.write("GET /fixture-ready HTTP/1.0\r\n\r\n");
        while (!answer.contains("\r\n\r\n") && m_process.state() == QProcess::Running && !deadline.hasExpired()) {
            if (!probe.waitForReadyRead(100) && probe.state() != QAbstractSocket::ConnectedState)
                break;
            answer += probe.readAll();
        }
    }
    if (answer.startsWith("HTTP/1.1 204 ")) {
        m_port = port;
        return true;
    }
    QFile log(m_folder.filePath(QStringLiteral("error.log")));
    log.open(QIODevice::ReadOnly);
    why = QStringLiteral("nginx did not serve port %1: %2").arg(port).arg(QString::fromLocal8Bit(log.readAll()));
    // Killed at once, the master would leave its worker running.
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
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
