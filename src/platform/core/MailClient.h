#pragma once

#include "platform/system/Replaceable.h"

#include <QString>
#include <QUrl>

namespace corvella::platform {

// The user's mail client, opened with a new e-mail for the user to look over and send.
class MailClient : public Replaceable<MailClient>
{
public:
    virtual ~MailClient() = default;
    // False when no mail client took the e-mail. Line breaks in `body` may be CR, LF or CR LF. Blocks for a few
    // seconds at most while the desktop's tools answer.
    virtual bool compose(const QString& recipient, const QString& subject, const QString& body);
};

// A mailto: address with subject and body, its line breaks as CR LF as mail wants them.
QUrl mailtoAddress(const QString& recipient, const QString& subject, const QString& body);

// The e-mail as plain text, to be kept when it cannot be sent: "To:" and "Subject:" lines, an empty line and the
// body, every line break a LF.
QString mailText(const QString& recipient, const QString& subject, const QString& body);

} // namespace corvella::platform
