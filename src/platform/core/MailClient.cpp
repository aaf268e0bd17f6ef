#include "platform/core/MailClient.h"

#include "platform/core/UrlOpener.h"

#include <QRegularExpression>

#ifdef Q_OS_LINUX
#include "platform/core/OpenerProcess.h"

#include <chrono>
#endif

namespace corvella::platform {

namespace {

QString withLineBreaks(QString text, const QString& lineBreak)
{
    static const QRegularExpression anyLineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(anyLineBreak, lineBreak);
}

#ifdef Q_OS_LINUX
// xdg-email says within moments whether it found a mail client; one still running after this long has started a
// client that it stays with, and the e-mail is there.
constexpr auto kMailClientAnswerTime = std::chrono::seconds(5);
#endif

} // namespace

bool MailClient::compose(const QString& recipient, const QString& subject, const QString& body)
{
#ifdef Q_OS_LINUX
    // The desktop's own choice of mail client, which a bare mailto: address does not reach everywhere. It fails
    // where none is set up, and then the mailto: address still may find one.
    if (openerSaidYes(QStringLiteral("xdg-email"),
                      {QStringLiteral("--subject"), subject, QStringLiteral("--body"),
                       withLineBreaks(body, QStringLiteral("\n")), recipient},
                      kMailClientAnswerTime))
        return true;
#endif
    return UrlOpener::instance().open(UrlOpener::Shell,
                                      mailtoAddress(recipient, subject, body).toEncoded().toStdString());
}

QUrl mailtoAddress(const QString& recipient, const QString& subject, const QString& body)
{
    const QByteArray address = "mailto:" + QUrl::toPercentEncoding(recipient, "@") +
                               "?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(withLineBreaks(body, QStringLiteral("\r\n")));
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString mailText(const QString& recipient, const QString& subject, const QString& body)
{
    return QStringLiteral("To: %1\nSubject: %2\n\n%3\n")
        .arg(recipient, withLineBreaks(subject, QStringLiteral(" ")), withLineBreaks(body, QStringLiteral("\n")));
}

} // namespace corvella::platform
