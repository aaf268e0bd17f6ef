/*
 * Starts a new mail in the user's mail client. On Linux it tries xdg-email first; elsewhere, or
 * when that fails to start, it opens a mailto: URL through the desktop. Both paths normalise the
 * body's line breaks: to LF for xdg-email and to CR LF for mailto.
 */
#include "platform/MailClient.h"

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>

namespace corvella::platform {

namespace {

QString withLineBreaks(QString text, const QString& lineBreak)
{
    // CR LF is matched before a lone CR, so one CR LF pair becomes one line break, not two.
    static const QRegularExpression anyLineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(anyLineBreak, lineBreak);
}

} // namespace

bool MailClient::compose(const QString& recipient, const QString& subject, const QString& body)
{
#ifdef Q_OS_LINUX
    // The desktop's own choice of mail client, which a bare mailto: address does not reach everywhere.
    if (QProcess::startDetached(QStringLiteral("xdg-email"),
                                {QStringLiteral("--subject"), subject, QStringLiteral("--body"),
                                 withLineBreaks(body, QStringLiteral("\n")), recipient}))
        return true;
#endif
    return QDesktopServices::openUrl(mailtoAddress(recipient, subject, body));
}

QUrl mailtoAddress(const QString& recipient, const QString& subject, const QString& body)
{
    const QByteArray address = "mailto:" + QUrl::toPercentEncoding(recipient, "@") +
                               "?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(withLineBreaks(body, QStringLiteral("\r\n")));
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace corvella::platform
