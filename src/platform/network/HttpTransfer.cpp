#include "platform/network/HttpTransfer.h"

#include "platform/system/QtPath.h"

#include <QAuthenticator>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>

namespace corvella::platform {

namespace {

// Qt decompresses an answer it asked to be compressed, and then neither the announced size nor the bytes counted
// would be those of the file.
const QByteArray kUncompressed = "identity";

bool isBypassed(const QString& host, const QString& bypassList)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    for (const QString& entry : bypassList.split(separators, Qt::SkipEmptyParts)) {
        if (entry.compare(QLatin1String("<local>"), Qt::CaseInsensitive) == 0) {
            if (!host.contains(QLatin1Char('.')))
                return true;
            continue;
        }
        const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(entry),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(host).hasMatch())
            return true;
    }
    return false;
}

class ConfiguredProxyFactory : public QNetworkProxyFactory
{
public:
    explicit ConfiguredProxyFactory(TauHTTPProxy proxy) : m_proxy(std::move(proxy)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        switch (m_proxy.AccessType) {
        case TauHTTPAccessType::atPreconfig:
            return systemProxyForQuery(query);
        case TauHTTPAccessType::atUseProxy:
            if (!isBypassed(query.peerHostName(), m_proxy.ProxyBypass))
                // A port out of range is none, and the proxy then does not answer.
                return {QNetworkProxy(
                    QNetworkProxy::HttpProxy, m_proxy.ProxyServer,
                    quint16(m_proxy.ProxyPort > 0 && m_proxy.ProxyPort <= 65535 ? m_proxy.ProxyPort : 0))};
            break;
        case TauHTTPAccessType::atDirect:
            break;
        }
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    }

private:
    const TauHTTPProxy m_proxy;
};

// The realm of a "WWW-Authenticate: Basic realm="..."" header; empty when it names none.
QString realmOf(const QByteArray& challenge)
{
    static const QRegularExpression realm(QStringLiteral("realm\\s*=\\s*(?:\"((?:[^\"\\\\]|\\\\.)*)\"|([^\\s,]*))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = realm.match(QString::fromLatin1(challenge));
    if (!match.hasMatch())
        return {};
    if (match.capturedStart(1) >= 0)
        return match.captured(1).replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
    return match.captured(2);
}

QString fileRefusal(const char* action, const QString& path, const std::string& reason)
{
    return QStringLiteral("Cannot %1 file %2: %3").arg(QLatin1String(action), path, QString::fromLocal8Bit(reason));
}

// Whether the answer's body comes in chunks, whose last one marks its end.
bool isChunked(const QNetworkReply& reply)
{
    return reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

QString tooLargeForMemory(qint64 limit)
{
    return QStringLiteral("The answer is larger than %1 bytes").arg(limit);
}

} // namespace

bool isHttpAddress(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

TauCustomHTTP::TauCustomHTTP(QObject* parent) : QObject(parent)
{
    setProxy(m_proxy);
    m_manager.setAutoDeleteReplies(false);
    connect(&m_manager, &QNetworkAccessManager::authenticationRequired, this, &TauCustomHTTP::handleAuthentication);
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, &TauCustomHTTP::handleSilence);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &TauCustomHTTP::handleDeadline);
}

TauCustomHTTP::~TauCustomHTTP()
{
    AbortTransfer();
}

void TauCustomHTTP::setProxy(const TauHTTPProxy& proxy)
{
    m_proxy = proxy;
    m_manager.setProxyFactory(new ConfiguredProxyFactory(proxy));
}

void TauCustomHTTP::setTransferBufferSize(int size)
{
    m_bufferSize = std::max(size, 255);
}

bool TauCustomHTTP::StartTransfer()
{
    if (m_busy)
        return false;
    m_busy = true;
    ++m_serial;
    m_offerCredentials = false;
    m_activeFileName = m_outputFileName;
    m_elapsed.start();
    // Credentials Qt kept from an earlier transfer would answer in place of HTTPUsername and HTTPPassword.
    m_manager.clearAccessCache();
    sendRequest();
    return true;
}

void TauCustomHTTP::sendRequest()
{
    m_stage = Stage::awaitingHeaders;
    m_credentialsOffered = false;
    m_announcedSize = 0;
    m_sizeAnnounced = false;
    m_bytesRead = 0;
    m_body.clear();

    // Only HTTP servers answer; anything else is reported as no answer.
    if (!isHttpAddress(m_url))
        return endWith([this] { raise(OnTransferHostUnreachable); });
    QNetworkRequest request{QUrl(m_url)};
    request.setRawHeader("Accept-Encoding", kUncompressed);
    if (!m_useCache) {
        request.setRawHeader("Cache-Control", "no-cache");
        request.setRawHeader("Pragma", "no-cache");
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    m_reply = m_manager.get(request);
    // Reading keeps pace with the disk: the reply holds no more than a few blocks ahead of it.
    m_reply->setReadBufferSize(std::max<qint64>(qint64(m_bufferSize) * 16, 64 * 1024));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &TauCustomHTTP::handleHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &TauCustomHTTP::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &TauCustomHTTP::handleFinished);
    m_silence.start(m_silenceTimeout);
}

void TauCustomHTTP::handleAuthentication(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // Credentials go out once per request: those the handler asked to try again with, or those set beforehand,
    // but only to the server they first went to. Otherwise the request ends with its 401 answer.
    if (reply != m_reply || m_credentialsOffered)
        return;
    const QString origin =
        reply->url()
            .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString();
    const bool ownServer = m_credentialsOrigin.isEmpty() || m_credentialsOrigin == origin;
    if (!m_offerCredentials && (m_username.isEmpty() || !ownServer))
        return;
    m_credentialsOffered = true;
    m_credentialsOrigin = origin;
    authenticator->setUser(m_username);
    authenticator->setPassword(m_password);
}

void TauCustomHTTP::handleHeaders()
{
    if (m_stage != Stage::awaitingHeaders || !m_reply)
        return;
    const QVariant statusAttribute = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        return;
    const int status = statusAttribute.toInt();
    // Qt follows redirections itself; the answer that counts is the last one. One it does not follow ends as a
    // status when the reply finishes.
    if (status >= 300 && status < 400)
        return;
    if (status == 401) {
        askForCredentials(realmOf(m_reply->rawHeader("WWW-Authenticate")));
        return;
    }
    if (status != 200) {
        return endWith([this, status] { raise(OnTransferHTTPError, status); });
    }

    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_sizeAnnounced = length.isValid();
    m_announcedSize = m_sizeAnnounced ? length.toLongLong() : 0;
    const QDateTime lastModified = m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    bool continueTransfer = true;
    const quint64 serial = m_serial;
    // The handler may ask the user and so let events run: the body waits for its answer, however long it takes.
    m_stage = Stage::inHeaderHandler;
    m_silence.stop();
    if (OnTransferHeaderInfo)
        OnTransferHeaderInfo(m_announcedSize, lastModified, continueTransfer);
    if (!stillRunning(serial))
        return;
    if (!continueTransfer) {
        return endWith([this] { raise(OnTransferDeclined); });
    }
    if (const std::optional<QString> refusal = sizeRefusal(m_announcedSize))
        return endBroken(*refusal);
    if (m_activeFileName.isEmpty()) {
        if (m_announcedSize > m_memoryBodyLimit)
            return endBroken(tooLargeForMemory(m_memoryBodyLimit));
    } else if (const Result<> created = m_file.create(systemPath(m_activeFileName), m_hiddenOutputFile); !created) {
        return endStoreFailure(fileRefusal("create", m_activeFileName, created.reason()));
    }
    m_stage = Stage::readingBody;
    m_silence.start(m_silenceTimeout);
    if (m_bodyDeadline.count() > 0)
        m_deadline.start(m_bodyDeadline);
    const QNetworkReply* reply = m_reply;
    readBody();
    // A reply that finished while the handler ran has had its finished signal already.
    if (m_reply == reply && stillRunning(serial) && reply->isFinished())
        finishBody();
}

void TauCustomHTTP::askForCredentials(const QString& realm)
{
    // Still busy while the handler decides, perhaps asking the user in a window: no other transfer may start.
    endWith(
        [this, realm] {
            const quint64 serial = m_serial;
            bool tryAgain = false;
            if (OnTransferPasswordRequest)
                OnTransferPasswordRequest(realm, tryAgain);
            if (!stillRunning(serial))
                return;
            if (tryAgain) {
                m_offerCredentials = true;
                return sendRequest();
            }
            m_busy = false;
            raise(OnTransferHTTPError, 401);
        },
        StaysBusy::yes);
}

void TauCustomHTTP::readBody()
{
    if (m_stage == Stage::awaitingHeaders)
        return handleHeaders();
    if (m_stage != Stage::readingBody || !m_reply)
        return;
    m_silence.start(m_silenceTimeout);
    const quint64 serial = m_serial;
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray block = m_reply->read(m_bufferSize);
        if (m_sizeAnnounced && m_bytesRead + block.size() > m_announcedSize)
            return endBroken(
                QStringLiteral("The answer is longer than the %1 bytes it announced").arg(m_announcedSize));
        if (const std::optional<QString> refusal = sizeRefusal(m_bytesRead + block.size()))
            return endBroken(*refusal);
        if (m_activeFileName.isEmpty()) {
            if (m_body.size() + block.size() > m_memoryBodyLimit)
                return endBroken(tooLargeForMemory(m_memoryBodyLimit));
            m_body += block;
        } else if (const Result<> written = m_file.write(block.constData(), std::size_t(block.size())); !written) {
            return endStoreFailure(fileRefusal("write", m_activeFileName, written.reason()));
        }
        m_bytesRead += block.size();
        raise(OnTransferBlock, block);
        if (!stillRunning(serial))
            return;
        reportProgress();
        if (!stillRunning(serial))
            return;
    }
}

void TauCustomHTTP::reportProgress()
{
    if (!OnTransferProgress)
        return;
    const qint64 milliseconds = m_elapsed.elapsed();
    const double bytesPerSecond = milliseconds > 0 ? double(m_bytesRead) * 1000.0 / double(milliseconds) : 0.0;
    const qint64 left = std::max<qint64>(m_announcedSize - m_bytesRead, 0);
    // An announced size far beyond what could ever come, sent slowly, would leave the range of the seconds.
    const int estimate =
        bytesPerSecond > 0 ? int(std::min(double(left) / bytesPerSecond, double(std::numeric_limits<int>::max()))) : 0;
    const int percent = m_announcedSize > 0 ? int(m_bytesRead * 100 / m_announcedSize) : 0;
    OnTransferProgress(m_announcedSize, m_bytesRead, int(milliseconds / 1000), estimate, percent,
                       bytesPerSecond / 1024.0);
}

void TauCustomHTTP::handleFinished()
{
    QNetworkReply* const reply = m_reply;
    if (!reply || sender() != reply || m_stage == Stage::inHeaderHandler)
        return;
    if (m_stage == Stage::readingBody)
        return finishBody();
    // Headers that came with the end are handled now; handling them also finishes the body.
    handleHeaders();
    if (m_reply != reply || m_stage != Stage::awaitingHeaders)
        return;
    // A redirection Qt would not follow is still an answer of the server.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        return endWith([this, status = status.toInt()] { raise(OnTransferHTTPError, status); });
    endWith([this] { raise(OnTransferHostUnreachable); });
}

void TauCustomHTTP::finishBody()
{
    const QNetworkReply* const reply = m_reply;
    const quint64 serial = m_serial;
    readBody();
    if (m_reply != reply || !stillRunning(serial))
        return;
    if (m_reply->error() != QNetworkReply::NoError)
        return endBroken(m_reply->errorString());
    if (m_sizeAnnounced && m_bytesRead != m_announcedSize)
        return endBroken(QStringLiteral("The answer ended after %1 of the %2 bytes it announced")
                             .arg(m_bytesRead)
                             .arg(m_announcedSize));
    // Without a length or chunks, the end of the connection is the only end of the answer, and a cut one looks just
    // the same: a file stored from it could be any part of the file.
    if (!m_activeFileName.isEmpty() && !m_sizeAnnounced && !isChunked(*m_reply))
        return endBroken(QStringLiteral("The answer ended with its connection after %1 bytes, announcing no length")
                             .arg(m_bytesRead));
    if (m_file.isOpen()) {
        if (const Result<> closed = m_file.close(); !closed)
            return endStoreFailure(fileRefusal("write", m_activeFileName, closed.reason()));
    }
    endWith([this, body = std::exchange(m_body, {})] { raise(OnTransferDone, body); });
}

std::optional<QString> TauCustomHTTP::sizeRefusal(qint64 size) const
{
    if (m_activeFileName.isEmpty() || m_maximumFileSize <= 0 || size <= m_maximumFileSize)
        return std::nullopt;
    return QStringLiteral("The answer is longer than the %1 bytes expected").arg(m_maximumFileSize);
}

void TauCustomHTTP::handleDeadline()
{
    if (m_reply && m_stage == Stage::readingBody)
        endBroken(QStringLiteral("The answer took longer than %1 seconds").arg(m_bodyDeadline.count() / 1000.0));
}

void TauCustomHTTP::handleSilence()
{
    if (!m_reply)
        return;
    if (m_stage == Stage::awaitingHeaders)
        return endWith([this] { raise(OnTransferHostUnreachable); });
    endBroken(QStringLiteral("The server sent nothing for %1 seconds").arg(m_silenceTimeout.count() / 1000.0));
}

void TauCustomHTTP::endBroken(const QString& reason)
{
    m_file.discard();
    endWith([this, reason] { raise(OnTransferConnLost, reason); });
}

void TauCustomHTTP::endStoreFailure(const QString& reason)
{
    m_file.discard();
    endWith([this, reason] {
        if (OnTransferStoreFailed)
            raise(OnTransferStoreFailed, reason);
        else
            raise(OnTransferConnLost, reason);
    });
}

void TauCustomHTTP::endWith(std::function<void()> lastEvent, StaysBusy staysBusy)
{
    endTransfer();
    m_busy = true;
    QMetaObject::invokeMethod(
        this,
        [this, serial = m_serial, lastEvent = std::move(lastEvent), staysBusy] {
            if (!stillRunning(serial))
                return;
            if (staysBusy == StaysBusy::no)
                m_busy = false;
            lastEvent();
        },
        Qt::QueuedConnection);
}

void TauCustomHTTP::endTransfer()
{
    m_silence.stop();
    m_deadline.stop();
    m_busy = false;
    m_body.clear();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        // Not within the reply's own signal, which may be what ends the transfer: Qt's reply is not made for that.
        QMetaObject::invokeMethod(
            reply,
            [reply] {
                reply->abort();
                reply->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

void TauCustomHTTP::AbortTransfer()
{
    if (!m_busy)
        return;
    ++m_serial;
    m_file.discard();
    endTransfer();
}

} // namespace corvella::platform
