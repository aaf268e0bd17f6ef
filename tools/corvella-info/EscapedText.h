#pragma once

#include <QByteArray>

namespace corvella {

// The text as one line that puts nothing on a terminal it would act on: the backslash written "\\", CR, LF and tab
// "\r", "\n" and "\t", any other control character of C0 and DEL "\x" and two hex digits, a C1 control character
// (U+0080 to U+009F) or a format character (general category Cf, such as U+202E or U+200B) written in UTF-8 "\u" and
// four hex digits ("\U" and eight beyond U+FFFF), and a byte 0x80 to 0x9F that is no part of a UTF-8 character "\x"
// and two hex digits. Everything else stays as it is.
QByteArray escapedText(const QByteArray& text);

} // namespace corvella
