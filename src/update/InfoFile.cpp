#include "update/InfoFile.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace corvella {

namespace {

// A decimal number with an optional sign that fits an int; nothing else (no blanks, no other bases).
std::optional<int> toInteger(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// Four parts, "0" for each one the text does not have; what follows a fourth "." is not looked at.
QList<QByteArray> versionParts(const QByteArray& version)
{
    const QByteArray text = version + '.';
    QList<QByteArray> parts;
    qsizetype start = 0;
    while (parts.size() < 4) {
        const qsizetype dot = text.indexOf('.', start);
        if (dot < 0)
            break;
        parts.append(text.mid(start, dot - start));
        start = dot + 1;
    }
    while (parts.size() < 4)
        parts.append("0");
    return parts;
}

// Month/day/year, or nothing when a "/" is missing, a part is no number or the date does not exist.
std::optional<QDate> readDate(QByteArrayView text)
{
    const qsizetype first = text.indexOf('/');
    const qsizetype second = first < 0 ? -1 : text.sliced(first + 1).indexOf('/');
    if (second < 0)
        return std::nullopt;
    const std::optional<int> month = toInteger(text.first(first));
    const std::optional<int> day = toInteger(text.sliced(first + 1, second));
    const std::optional<int> year = toInteger(text.sliced(first + 1 + second + 1));
    // Years outside 1..9999 are no calendar date an info file can mean.
    if (!month || !day || !year || *year < 1 || *year > 9999 || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    return QDate(*year, *month, *day);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

QByteArray ReadInfoValue(const QByteArray& info, const QByteArray& key, bool multiLine)
{
    const QByteArray pattern = '#' + key.toLower() + (multiLine ? "={" : "=");
    // ASCII lower-casing keeps every byte in its place, so the position found holds for the text as received.
    const qsizetype found = info.toLower().indexOf(pattern);
    if (found < 0)
        return {};
    const qsizetype start = found + pattern.size();
    qsizetype end = start;
    if (multiLine) {
        end = info.indexOf('}', start);
        if (end < 0)
            end = info.size();
    } else {
        while (end < info.size() && uchar(info.at(end)) >= 32)
            ++end;
    }
    return info.mid(start, end - start);
}

QList<QByteArray> formUpgradeFiles(const QByteArray& info)
{
    QList<QByteArray> files;
    for (const char* key : {"url", "url0"}) {
        const QByteArray value = ReadInfoValue(info, key);
        if (!value.isEmpty())
            files.append(value);
    }
    for (;;) {
        const QByteArray value = ReadInfoValue(info, "url" + QByteArray::number(files.size() + 1));
        if (value.isEmpty())
            return files;
        files.append(value);
    }
}

TacUpgradeMethod readUpgradeMethod(const QByteArray& info)
{
    const QByteArray method = ReadInfoValue(info, "method");
    if (method.startsWith('1'))
        return TacUpgradeMethod::umUseExternalSetup;
    if (method.startsWith('2'))
        return TacUpgradeMethod::umRedirectToURL;
    return TacUpgradeMethod::umSelfUpgrade;
}

int CompareVersions(const QByteArray& announced, const QByteArray& installed)
{
    const QList<QByteArray> announcedParts = versionParts(announced);
    const QList<QByteArray> installedParts = versionParts(installed);
    for (qsizetype part = 0; part < 4; ++part) {
        const int announcedNumber = toInteger(announcedParts.at(part)).value_or(-1);
        const int installedNumber = toInteger(installedParts.at(part)).value_or(-1);
        // Versions like "1.114a" are not numbers; the texts as a whole still give a stable order.
        if (announcedNumber == -1 || installedNumber == -1)
            return sign(qstrcmp(announced.constData(), installed.constData()));
        if (announcedNumber != installedNumber)
            return announcedNumber > installedNumber ? 1 : -1;
    }
    return 0;
}

QDate ParseVersionDate(const QByteArray& text)
{
    return readDate(text).value_or(QDate::currentDate());
}

bool IsNewerVersion(const QByteArray& info, TauAutoUpgraderVersionControl versionControl,
                    const QByteArray& versionNumber, const QByteArray& versionDate)
{
    if (versionControl == TauAutoUpgraderVersionControl::byNumber)
        return CompareVersions(ReadInfoValue(info, "version"), versionNumber) > 0;
    // Read as today, a missing or unreadable announced date would be newer than any installed build on every check
    // and offer the same update again and again; so it announces nothing.
    const std::optional<QDate> announced = readDate(ReadInfoValue(info, "date"));
    return announced && ParseVersionDate(versionDate) < *announced;
}

} // namespace corvella
