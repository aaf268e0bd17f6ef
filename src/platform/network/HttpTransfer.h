#pragma once

#include "platform/system/DownloadFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QAuthenticator;
class QNetworkReply;

namespace corvella::platform {

enum class TauHTTPAccessType { atPreconfig, atDirect, atUseProxy };

// How transfers reach their server: the system's proxy settings, no proxy, or the given proxy except for the hosts
// of the bypass list (names or patterns with "*", separated by ";" or blanks; "<local>" stands for every name
// without a dot).
struct TauHTTPProxy
{
    TauHTTPAccessType AccessType = TauHTTPAccessType::atPreconfig;
    QString ProxyServer;
    int ProxyPort = 8080;
    QString ProxyBypass;
};

// Whether the address is one the transfer fetches: an http:// or https:// address.
bool isHttpAddress(const QString& address);

// One HTTP GET at a time, into memory or into a file, reported through events. The transfer runs on Qt's
// asynchronous network access, so the events arrive on the thread that owns the object, from its event loop, never
// from within StartTransfer. A handler may start or abort a transfer; each transfer ends with exactly one of done,
// declined, no answer, status error, broken, a file not stored, or a password request that is not tried again, unless
// it is aborted.
class TauCustomHTTP : public QObject
{
    Q_OBJECT

public:
    // A body kept in memory may not be longer than the limit set for it, at first this; a longer one breaks the
    // transfer.
    static constexpr qint64 kMemoryBodyLimit = 1024 * 1024;

    explicit TauCustomHTTP(QObject* parent = nullptr);
    ~TauCustomHTTP() override;

    QString URL() const { return m_url; }
    void setURL(const QString& url) { m_url = url; }

    // Empty: the body stays in memory and is handed to OnTransferDone.
    QString OutputFileName() const { return m_outputFileName; }
    void setOutputFileName(const QString& path) { m_outputFileName = path; }

    // Output files readable and writable by their owner only.
    bool HiddenOutputFile() const { return m_hiddenOutputFile; }
    void setHiddenOutputFile(bool hidden) { m_hiddenOutputFile = hidden; }

    // Off: the request asks every cache on the way for a fresh copy, and the answer is stored in none.
    bool UseCache() const { return m_useCache; }
    void setUseCache(bool useCache) { m_useCache = useCache; }

    QString HTTPUsername() const { return m_username; }
    // New credentials go to the next server that asks for them, and later only to that one.
    void setHTTPUsername(const QString& username)
    {
        m_username = username;
        m_credentialsOrigin.clear();
    }
    QString HTTPPassword() const { return m_password; }
    void setHTTPPassword(const QString& password)
    {
        m_password = password;
        m_credentialsOrigin.clear();
    }

    const TauHTTPProxy& Proxy() const { return m_proxy; }
    void setProxy(const TauHTTPProxy& proxy);

    // Bytes read per step, 255 or more.
    int TransferBufferSize() const { return m_bufferSize; }
    void setTransferBufferSize(int size);

    // A server that sends nothing for this long ends the transfer: as no answer before the headers, as broken after.
    std::chrono::milliseconds SilenceTimeout() const { return m_silenceTimeout; }
    void setSilenceTimeout(std::chrono::milliseconds timeout) { m_silenceTimeout = timeout; }

    void setMemoryBodyLimit(qint64 bytes) { m_memoryBodyLimit = bytes; }

    // At most this many bytes of body for a transfer into a file; an answer that announces or sends more is broken.
    // 0: no limit.
    qint64 MaximumFileSize() const { return m_maximumFileSize; }
    void setMaximumFileSize(qint64 bytes) { m_maximumFileSize = bytes; }

    // The body must have come within this time from its first byte, however steadily it trickles; 0: no limit.
    std::chrono::milliseconds BodyDeadline() const { return m_bodyDeadline; }
    void setBodyDeadline(std::chrono::milliseconds deadline) { m_bodyDeadline = deadline; }

    // False while a transfer runs; otherwise starts one. The output file, when named, is created new once the headers
    // have come: a file already at its name makes the transfer broken and stays as it is.
    bool StartTransfer();
    bool Busy() const { return m_busy; }
    // Ends a running transfer without any further event; a partial output file is removed.
    void AbortTransfer();

    // The answer's headers: its announced size and Last-Modified time (0 and an invalid time when missing). Clearing
    // `continueTransfer` ends the transfer as declined.
    std::function<void(qint64 size, const QDateTime& lastModified, bool& continueTransfer)> OnTransferHeaderInfo;
    // After each block of the body. Times in seconds, rate in kilobytes per second.
    std::function<void(qint64 size, qint64 bytesRead, int elapsedTime, int estimatedTimeLeft, int percentsDone,
                       double transferRate)>
        OnTransferProgress;
    // Each block of the body as it arrives, before its progress is reported.
    std::function<void(const QByteArray& block)> OnTransferBlock;
    // Status 200 and the whole body: `body` is the body kept in memory, empty for a body stored in the output file,
    // which is closed by then.
    std::function<void(const QByteArray& body)> OnTransferDone;
    std::function<void()> OnTransferDeclined;
    // No answer at all: no connection, or silence before the headers.
    std::function<void()> OnTransferHostUnreachable;
    // Any status but 200.
    std::function<void(int status)> OnTransferHTTPError;
    // Status 200 but the body incomplete, too long or unreadable; `reason` says which.
    std::function<void(const QString& reason)> OnTransferConnLost;
    // The output file could not be created, written or closed, as on a full disk; `reason` says which and why. Without
    // this handler the transfer ends with OnTransferConnLost.
    std::function<void(const QString& reason)> OnTransferStoreFailed;
    // Status 401. Setting `tryAgain` repeats the request with HTTPUsername and HTTPPassword; otherwise the transfer
    // ends with OnTransferHTTPError (401) unless the handler aborted it.
    std::function<void(const QString& realm, bool& tryAgain)> OnTransferPasswordRequest;

private:
    void sendRequest();
    void handleHeaders();
    void readBody();
    void handleFinished();
    void finishBody();
    void handleSilence();
    void handleDeadline();
    // Nothing when `size` bytes of body are allowed, else why not.
    std::optional<QString> sizeRefusal(qint64 size) const;
    void handleAuthentication(QNetworkReply* reply, QAuthenticator* authenticator);
    void askForCredentials(const QString& realm);
    // Drops the reply.
    void endTransfer();
    // Ends the request and raises the transfer's last event from the event loop, once no signal of Qt's reply is
    // running: its handler may show a window or start the next transfer. Busy until then, and while the event runs
    // when it `staysBusy`; an abort in between drops the event.
    enum class StaysBusy { no, yes };
    void endWith(std::function<void()> lastEvent, StaysBusy staysBusy = StaysBusy::no);
    template <class Event, class... Arguments> static void raise(const Event& event, const Arguments&... arguments)
    {
        if (event)
            event(arguments...);
    }
    void endBroken(const QString& reason);
    void endStoreFailure(const QString& reason);
    void reportProgress();
    // True when the transfer numbered `serial` still runs after a handler returned.
    bool stillRunning(quint64 serial) const { return m_busy && serial == m_serial; }

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_silence{this};
    QTimer m_deadline{this};
    QElapsedTimer m_elapsed;
    DownloadFile m_file;

    QString m_url;
    QString m_outputFileName;
    bool m_hiddenOutputFile = false;
    bool m_useCache = true;
    QString m_username;
    QString m_password;
    TauHTTPProxy m_proxy;
    int m_bufferSize = 4096;
    std::chrono::milliseconds m_silenceTimeout = std::chrono::seconds(30);
    qint64 m_memoryBodyLimit = kMemoryBodyLimit;
    qint64 m_maximumFileSize = 0;
    std::chrono::milliseconds m_bodyDeadline{0};

    bool m_busy = false;
    quint64 m_serial = 0;
    bool m_offerCredentials = false;
    bool m_credentialsOffered = false;
    // Scheme, host and port of the server the credentials went to; empty until they went to one.
    QString m_credentialsOrigin;
    // Where the running request is: the body is read only once the header handler has let it go on.
    enum class Stage { awaitingHeaders, inHeaderHandler, readingBody };
    Stage m_stage = Stage::awaitingHeaders;
    // The output file named when the transfer started; empty for a body kept in memory.
    QString m_activeFileName;
    qint64 m_announcedSize = 0;
    bool m_sizeAnnounced = false;
    qint64 m_bytesRead = 0;
    QByteArray m_body;
};

} // namespace corvella::platform
