#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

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

    // Where a value lies in the text; `start` is -1 while the key has no such value.
    struct Range
    {
        qsizetype start = -1;
        qsizetype end = -1;
    };
    // Where multiLineValue's value lies.
    Range multiLineRange(QByteArrayView key) const;

    // Every "#key=" the values are read from, in the order of the text, each time it occurs: where its "#" stands
    // and the key in lower case.
    struct KeyAt
    {
        qsizetype at;
        QByteArray key;
    };
    const QList<KeyAt>& keys() const { return m_keys; }

private:
    struct Ranges
    {
        Range line;
        Range multiLine;
    };
    QByteArray valueIn(const Range& range) const;

    QByteArray m_text;
    // By key in lower case.
    QHash<QByteArray, Ranges> m_values;
    QList<KeyAt> m_keys;
};

} // namespace corvella
