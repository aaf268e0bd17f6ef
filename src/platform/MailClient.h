#pragma once

#include "platform/Replaceable.h"

#include <QString>
#include <QUrl>

namespace corvella::platform {

// The user's mail client, opened with a new e-mail for the user to look over and send.
class MailClient : public Replaceable<MailClient>
{
public:
    virtual ~MailClient() = default;
    // False when no mail client could be started. Line breaks in `body` may be CR, LF or CR LF.
    virtual bool compose(const QString& recipient, const QString& subject, const QString& body);
};

// A mailto: address with subject and body, its line breaks as CR LF as mail wants them.
QUrl mailtoAddress(const QString& recipient, const QString& subject, const QString& body);

} // namespace corvella::platform
