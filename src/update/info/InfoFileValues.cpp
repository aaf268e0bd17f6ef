#include "update/info/InfoFileValues.h"

namespace corvella {

namespace {

// The first position at or after `from` whose byte `ends` a value, or the end of the text; `known` is the one found
// for an earlier `from` and is reused while it still lies ahead, so that the values of a whole file are found in a
// single pass even when many of them run to the same line end.
template <class Ends> qsizetype valueEnd(const QByteArray& text, qsizetype from, qsizetype& known, Ends ends)
{
    if (known < from) {
        known = from;
        while (known < text.size() && !ends(text.at(known)))
            ++known;
    }
    return known;
}

bool isControl(char byte)
{
    return uchar(byte) < 32;
}

bool isClosingBrace(char byte)
{
    return byte == '}';
}

} // namespace

InfoFileValues::InfoFileValues(const QByteArray& text) : m_text(text)
{
    // ASCII lower-casing keeps every byte in its place, so a position in `lowered` holds for the text.
    const QByteArray lowered = text.toLower();
    qsizetype lineEnd = -1;
    qsizetype braceEnd = -1;
    qsizetype hash = lowered.indexOf('#');
    while (hash >= 0) {
        // The key runs to the next "="; another "#" before it starts the next key instead.
        qsizetype end = hash + 1;
        while (end < lowered.size() && lowered.at(end) != '=' && lowered.at(end) != '#')
            ++end;
        if (end == lowered.size())
            break;
        if (lowered.at(end) == '#') {
            hash = end;
            continue;
        }
        const qsizetype start = end + 1;
        const QByteArray key = lowered.sliced(hash + 1, end - hash - 1);
        m_keys.append({hash, key});
        Ranges& ranges = m_values[key];
        if (ranges.line.start < 0)
            ranges.line = {start, valueEnd(text, start, lineEnd, isControl)};
        if (ranges.multiLine.start < 0 && start < text.size() && text.at(start) == '{')
            ranges.multiLine = {start + 1, valueEnd(text, start + 1, braceEnd, isClosingBrace)};
        hash = lowered.indexOf('#', start);
    }
}

QByteArray InfoFileValues::value(QByteArrayView key) const
{
    return valueIn(m_values.value(key.toByteArray().toLower()).line);
}

QByteArray InfoFileValues::multiLineValue(QByteArrayView key) const
{
    return valueIn(multiLineRange(key));
}

InfoFileValues::Range InfoFileValues::multiLineRange(QByteArrayView key) const
{
    return m_values.value(key.toByteArray().toLower()).multiLine;
}

QByteArray InfoFileValues::valueIn(const Range& range) const
{
    return range.start < 0 ? QByteArray() : m_text.sliced(range.start, range.end - range.start);
}

} // namespace corvella
