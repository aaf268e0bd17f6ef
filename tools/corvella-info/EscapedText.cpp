#include "corvella-info/EscapedText.h"

#include <QChar>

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

// The character of a whole UTF-8 sequence, as checked by utf8Length.
char32_t codePointOf(const QByteArray& text, qsizetype at, qsizetype length)
{
    static constexpr uchar leadBits[] = {0, 0, 0x1f, 0x0f, 0x07};
    char32_t codePoint = uchar(text.at(at)) & leadBits[length];
    for (qsizetype next = at + 1; next < at + length; ++next)
        codePoint = (codePoint << 6) | (uchar(text.at(next)) & 0x3f);
    return codePoint;
}

// A C1 control acts on a terminal; a format character (general category Cf) turns or hides the text around it, so
// that a value would not read as what it is.
bool actsOnText(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

QByteArray codePointEscape(char32_t codePoint)
{
    if (codePoint > 0xffff)
        return "\\U" + QByteArray::number(uint(codePoint), 16).rightJustified(8, '0');
    return "\\u" + QByteArray::number(uint(codePoint), 16).rightJustified(4, '0');
}

} // namespace

QByteArray escapedText(const QByteArray& text)
{
    QByteArray result;
    for (qsizetype at = 0; at < text.size();) {
        const uchar byte = uchar(text.at(at));
        if (byte >= 0x80) {
            const qsizetype length = utf8Length(text, at);
            if (length > 0) {
                const char32_t codePoint = codePointOf(text, at, length);
                result += actsOnText(codePoint) ? codePointEscape(codePoint) : text.mid(at, length);
            } else if (byte <= 0x9f) {
                result += hexEscape("\\x", byte);
            } else {
                result += char(byte);
            }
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
