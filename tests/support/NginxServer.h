#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real nginx of its own on a loopback port the system picks, for as long as the object lives: configuration,
// document root, logs and password file in a folder beside the test program, no root rights needed, no system
// service touched.
// Files under "private/" ask for basic authentication in the realm kRealm; "moved" redirects to "corvella.ini";
// files under "fresh/" are served only to a request that asks for a fresh copy ("Cache-Control: no-cache"), and
// answered with 409 otherwise.
class NginxServer
{
public:
    static constexpr const char* kRealm = "Corvella updates";

    NginxServer();
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Starts the server; false with the reason in `why` when it will not run.
    bool start(QString& why);

    // Puts a file into the document root (relative path, folders made) with the given bytes and Last-Modified time
    // in seconds since 1970.
    bool putFile(const QString& path, const QByteArray& bytes, qint64 modifiedSeconds = 1700000000);
    // The one user who may read "private/".
    bool setUser(const QByteArray& user, const QByteArray& password);

    quint16 port() const { return m_port; }
    QString documentRoot() const { return m_folder.filePath(QStringLiteral("docroot")); }
    QString url(const QString& path) const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};
