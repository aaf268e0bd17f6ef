#include "corvella-info/EscapedText.h"

namespace corvella {

namespace {

bool inRange(uchar byte, uchar first, uchar last)
{
    return byte >= first && byte <= last;
}

// How many bytes the UTF-8 character at `at` takes, or 0 when none starts there: no overlong form, no surrogate,
// nothing beyond U+10FFFF.
qsizetype utf8Length(const QByteArray& text, qsizetype at)
{
    const uchar lead = uchar(text.at(at));
    qsizetype length = 0;
    uchar secondFirst = 0x80;
    uchar secondLast = 0xbf;
    if (inRange(lead, 0xc2, 0xdf)) {
        length = 2;
    } else if (inRange(lead, 0xe0, 0xef)) {
        length = 3;
        secondFirst = lead == 0xe0 ? 0xa0 : 0x80;
        secondLast = lead == 0xed ? 0x9f : 0xbf;
    } else if (inRange(lead, 0xf0, 0xf4)) {
        length = 4;
        secondFirst = lead == 0xf0 ? 0x90 : 0x80;
        secondLast = lead == 0xf4 ? 0x8f : 0xbf;
    }
    if (length == 0 || at + length > text.size() || !inRange(uchar(text.at(at + 1)), secondFirst, secondLast))
        return 0;
    for (qsizetype next = at + 2; next < at + length; ++next) {
        if (!inRange(uchar(text.at(next)), 0x80, 0xbf))
            return 0;
    }
    return length;
}

QByteArray hexEscape(const char* prefix, uchar value)
{
    return prefix + QByteArray::number(value, 16).rightJustified(2, '0');
}

} // namespace

QByteArray escapedText(const QByteArray& text)
{
    QByteArray result;
    for (qsizetype at = 0; at < text.size();) {
        const uchar byte = uchar(text.at(at));
        if (byte >= 0x80) {
            const qsizetype length = utf8Length(text, at);
            if (length == 2 && byte == 0xc2 && uchar(text.at(at + 1)) <= 0x9f)
                result += hexEscape("\\u00", uchar(text.at(at + 1)));
            else if (length > 0)
                result += text.mid(at, length);
            else if (byte <= 0x9f)
                result += hexEscape("\\x", byte);
            else
                result += char(byte);
            at += std::max<qsizetype>(length, 1);
            continue;
        }
        if (byte == '\\')
            result += "\\\\";
        else if (byte == '\r')
            result += "\\r";
        else if (byte == '\n')
            result += "\\n";
        else if (byte == '\t')
            result += "\\t";
        else if (byte < 32 || byte == 127)
            result += hexEscape("\\x", byte);
        else
            result += char(byte);
        ++at;
    }
    return result;
}

} // namespace corvella
