#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace corvella::platform {

// The user's mail client, opened with a new e-mail for the user to look over and send.
class MailClient
{
public:
    // False when no mail client could be started. Line breaks in `body` may be CR, LF or CR LF.
    static bool compose(const QString& recipient, const QString& subject, const QString& body);

    // Test seam: in test mode no program is started; each e-mail is recorded as it was handed over.
    struct Mail
    {
        QString recipient;
        QString subject;
        QString body;
        bool operator==(const Mail&) const = default;
    };
    static void setTestMode(bool on);
    static QList<Mail> takeComposed();
};

// A mailto: address with subject and body, its line breaks as CR LF as mail wants them.
QUrl mailtoAddress(const QString& recipient, const QString& subject, const QString& body);

} // namespace corvella::platform
