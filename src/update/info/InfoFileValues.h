#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace corvella {

// An info file read once into its values, each looked up in constant time. A value is named by a "#key=" anywhere in
// the text, even inside a line, a comment or the message; the first occurrence of a key counts, keys without regard to
// case. A key holds neither "#" nor "=".
class InfoFileValues
{
public:
    explicit InfoFileValues(const QByteArray& text);

    const QByteArray& text() const { return m_text; }

    // The value after the first "#key=", up to the first control character; empty when there is none.
    QByteArray value(QByteArrayView key) const;
    // The value after the first "#key={", up to the first "}" or the end; empty when there is none.
    QByteArray multiLineValue(QByteArrayView key) const;

private:
    // Where a value lies in the text; `start` is -1 while the key has no such value.
    struct Range
    {
        qsizetype start = -1;
        qsizetype end = -1;
    };
    struct Ranges
    {
        Range line;
        Range multiLine;
    };
    QByteArray valueIn(const Range& range) const;

    QByteArray m_text;
    // By key in lower case.
    QHash<QByteArray, Ranges> m_values;
};

} // namespace corvella
