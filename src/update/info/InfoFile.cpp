/*
 * Reads the update info file's values: which keys the check uses, the ordered update files with
 * their announced digests and sizes, the upgrade method, and whether the announced version is
 * newer, by number or by date. readInfoFileSignature splits the "#sig=" line off the raw text, and
 * isSignedInfoFile checks it with Ed25519 over every byte before it. Parsing rests on strict
 * helpers: toInteger and readSize accept plain decimal digits only, versionParts pads a version to
 * four parts, and readInfoFileDate reads month/day/year. No function keeps state between calls.
 */
#include "update/info/InfoFile.h"

#include "protect/UpdateSignature.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <optional>

namespace corvella {

namespace {

// Decimal digits, at least one, and nothing else.
bool isDecimalDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A size in bytes: decimal digits only, without a leading zero unless it is 0, small enough for any file.
std::optional<qint64> readSize(QByteArrayView text)
{
    // Fifteen digits at most keep toLongLong within qint64, so it cannot overflow. A leading zero
    // rejects "007" but not "0". An empty text fails isDecimalDigits, and front() is reached only
    // with two characters or more.
    if (text.size() > 15 || (text.size() > 1 && text.front() == '0') || !isDecimalDigits(text))
        return std::nullopt;
    return text.toByteArray().toLongLong();
}

// A decimal number with an optional sign that fits an int; nothing else (no blanks, no other bases).
std::optional<int> toInteger(QByteArrayView text)
{
    // A lone sign leaves an empty text and fails; "+5" and "-5" both read.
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
        // One past INT_MAX is allowed so that "-2147483648" gets through the loop; the check also
        // stops a long run of digits before qint64 could overflow.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    // This rejects "2147483648" and "+2147483648", which the loop let through.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// Four parts, "0" for each one the text does not have; what follows a fourth "." is not looked at.
QList<QByteArray> versionParts(const QByteArray& version)
{
    // split gives count('.') + 1 parts; resize cuts them to four or pads with empty arrays, and
    // the loop turns only the padded ones into "0". Example: "1.2" becomes 1, 2, 0, 0, and
    // "1.2.3.4.5" keeps 1, 2, 3, 4. An empty part inside, as in "1..2", stays empty and later
    // fails toInteger.
    QList<QByteArray> parts = version.split('.');
    parts.resize(4);
    for (qsizetype missing = version.count('.') + 1; missing < 4; ++missing)
        parts[missing] = "0";
    return parts;
}

bool isAddressKey(QByteArrayView key)
{
    // Matches "url", "url0" and "url12"; "urlx" and "url-1" fail.
    return key.startsWith("url") && (key.size() == 3 || isDecimalDigits(key.sliced(3)));
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

bool isReadInfoFileKey(QByteArrayView key)
{
    // A digest or size prefix decides alone: "sha256_url3" is read, but "size_version" is not,
    // because what follows the prefix must be an address key.
    for (const QByteArrayView proof : {QByteArrayView("sha256_"), QByteArrayView("size_")}) {
        if (key.startsWith(proof))
            return isAddressKey(key.sliced(proof.size()));
    }
    static constexpr QByteArrayView named[] = {"version", "date", "method", "message", "product", "expires", "sig"};
    return isAddressKey(key) || std::find(std::begin(named), std::end(named), key) != std::end(named);
}

QString FileNameFromURL(const QString& url)
{
    QString path = url;
    path.replace(QLatin1Char('/'), QLatin1Char('\\')).replace(QLatin1Char('?'), QLatin1Char('\\'));
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')));
    return path.mid(separator + 1);
}

QByteArray digestKeyOf(const QByteArray& key)
{
    return "sha256_" + key;
}

QByteArray sizeKeyOf(const QByteArray& key)
{
    return "size_" + key;
}

QList<InfoFileEntry> formUpgradeFileEntries(const InfoFileValues& info)
{
    QList<InfoFileEntry> files;
    const auto add = [&](const QByteArray& key, const QByteArray& address) {
        // A missing size entry reads as empty, and readSize then gives nothing; digests are
        // lower-cased here once for every caller.
        files.append({key, address, info.value(digestKeyOf(key)).toLower(), readSize(info.value(sizeKeyOf(key)))});
    };
    // "url" and "url0" come ahead of any numbered key, each only when its value is not empty.
    for (const char* key : {"url", "url0"}) {
        const QByteArray value = info.value(key);
        if (!value.isEmpty())
            add(key, value);
    }
    for (;;) {
        // The next number counts from the entries found so far. With both "url" and "url0" present
        // the first key looked up is "url3", with one of them "url2", with neither "url1". The
        // first empty value ends the list, so keys after a gap are never read.
        const QByteArray key = "url" + QByteArray::number(files.size() + 1);
        const QByteArray value = info.value(key);
        if (value.isEmpty())
            return files;
        add(key, value);
    }
}

QList<QByteArray> formUpgradeFiles(const InfoFileValues& info)
{
    QList<QByteArray> files;
    for (const InfoFileEntry& entry : formUpgradeFileEntries(info))
        files.append(entry.address);
    return files;
}

std::optional<InfoFileSignature> readInfoFileSignature(const QByteArray& info)
{
    qsizetype end = info.size();
    // Trailing line ends are skipped so that the last non-empty line is the one examined.
    while (end > 0 && (info.at(end - 1) == '\r' || info.at(end - 1) == '\n'))
        --end;
    if (end == 0)
        return std::nullopt;
    // The last CR or LF before that line marks where it starts; with none, the line starts at 0.
    // Example: in "version=2\n#sig=AbC=\r\n" the line starts at 10, so the signed bytes are
    // "version=2\n", line end included, and the signature is "AbC=".
    const qsizetype lineStart = std::max(info.lastIndexOf('\n', end - 1), info.lastIndexOf('\r', end - 1)) + 1;
    static const QByteArray marker = "#sig=";
    if (end <= lineStart || !info.mid(lineStart, end - lineStart).startsWith(marker))
        return std::nullopt;
    const qsizetype signatureStart = lineStart + marker.size();
    return InfoFileSignature{info.first(lineStart), info.mid(signatureStart, end - signatureStart)};
}

bool isSignedInfoFile(const QByteArray& info, const QByteArray& publicKey)
{
    const std::optional<InfoFileSignature> signature = readInfoFileSignature(info);
    if (!signature)
        return false;
    // A signature that is not standard Base64 gives false without isValidSignature being called.
    const std::optional<std::string> bytes = decodeStandardBase64(signature->signature.toStdString());
    return bytes && isValidSignature(publicKey.toStdString(), signature->signedBytes.toStdString(), *bytes);
}

TacUpgradeMethod readUpgradeMethod(const InfoFileValues& info)
{
    // Only the first character counts: "1x" is an external setup, "2" a redirect, and an empty or
    // other value a self-upgrade.
    const QByteArray method = info.value("method");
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
        // value_or(-1) marks a part that is no number; a part that reads as -1 takes the same text
        // comparison.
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

bool isNumericVersion(const QByteArray& version)
{
    // Unlike versionParts, this checks every part, however many there are. An empty text fails, as
    // does an empty part in "1..2" and a signed part, which toInteger alone would accept.
    const QList<QByteArray> parts = version.split('.');
    return std::all_of(parts.begin(), parts.end(),
                       [](const QByteArray& part) { return isDecimalDigits(part) && toInteger(part); });
}

std::optional<QDate> readInfoFileDate(QByteArrayView text)
{
    const qsizetype first = text.indexOf('/');
    // `second` counts from just after the first "/", so the day is the `second` characters there
    // and the year everything after. Example: "11/5/30" gives first 2 and second 1, day "5" and
    // year 30, taken as year 30 as it stands.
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

QDate ParseVersionDate(const QByteArray& text)
{
    // A date that cannot be read counts as today.
    return readInfoFileDate(text).value_or(QDate::currentDate());
}

bool IsNewerVersion(const InfoFileValues& info, TauAutoUpgraderVersionControl versionControl,
                    const QByteArray& versionNumber, const QByteArray& versionDate, AnnouncedVersions announced)
{
    if (versionControl == TauAutoUpgraderVersionControl::byNumber) {
        // Only the announced version is held to numericOnly; the installed versionNumber is
        // compared whatever it holds.
        const QByteArray version = info.value("version");
        if (announced == AnnouncedVersions::numericOnly && !isNumericVersion(version))
            return false;
        // Strictly greater: an equal version is no update.
        return CompareVersions(version, versionNumber) > 0;
    }
    // Read as today, a missing or unreadable announced date would be newer than any installed build on every check
    // and offer the same update again and again; so it announces nothing.
    const std::optional<QDate> announcedDate = readInfoFileDate(info.value("date"));
    // An unreadable installed date counts as today, so then only an announced date after today is
    // newer; an equal date is no update.
    return announcedDate && ParseVersionDate(versionDate) < *announcedDate;
}

} // namespace corvella
