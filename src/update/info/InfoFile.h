#pragma once

#include "update/info/InfoFileValues.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace corvella {

// How the engine decides whether an announced version is newer than the installed one.
enum class TauAutoUpgraderVersionControl { byNumber, byDate };

// How an update is installed, as the info file's "method" entry announces it.
enum class TacUpgradeMethod { umSelfUpgrade = 0, umUseExternalSetup = 1, umRedirectToURL = 2 };

// The largest info file the program reads; a longer answer breaks the check.
inline constexpr qint64 kInfoFileSizeLimit = 1024 * 1024;
// How long the info file's body may take from its first byte: a server that trickles a byte now and then, never
// silent long enough for the transfer's silence limit, cannot hold the check open for longer. Until the answer's
// headers have come, the silence limit alone bounds the wait, since nothing resets it before them.
inline constexpr std::chrono::seconds kInfoFileDeadline{60};

// The update files' addresses in download order: "url", "url0", then "url" n+1, n+2, ... after the n read so far.
QList<QByteArray> formUpgradeFiles(const InfoFileValues& info);

// One update file: the key that names it ("url", "url0", "url1", ...), its address, the SHA-256 its digest entry
// ("sha256_" and the key) announces, in lower case (empty when there is none), and the size in bytes its size entry
// ("size_" and the key, in decimal digits) announces (nothing when there is none or it is no such number).
struct InfoFileEntry
{
    QByteArray key;
    QByteArray address;
    QByteArray digest;
    std::optional<qint64> size;
};
// The files of formUpgradeFiles with their keys and digests.
QList<InfoFileEntry> formUpgradeFileEntries(const InfoFileValues& info);

// The name of the file an address stands for: the part after the last "/", "?", "\" or ":". A self-upgrade stores
// each update file under it.
QString FileNameFromURL(const QString& url);

// Whether the update check reads the entry `key` (in lower case), now or once the file names more update files: the
// addresses ("url", "url0", "url1", ...) with their digest and size entries, "version", "date", "method", "message",
// "product", "expires", and "sig", which signs the file as its last line.
bool isReadInfoFileKey(QByteArrayView key);

// The key of the digest entry of the file named by `key`: "sha256_" and the key.
QByteArray digestKeyOf(const QByteArray& key);
// The key of the size entry of the file named by `key`: "size_" and the key.
QByteArray sizeKeyOf(const QByteArray& key);

// What a signed info file's last line, "#sig=" and the Base64 of the signature, signs: every byte before its "#".
// Only line ends may follow the signature. Nothing when the file carries no such line.
struct InfoFileSignature
{
    QByteArray signedBytes;
    QByteArray signature;
};
std::optional<InfoFileSignature> readInfoFileSignature(const QByteArray& info);

// Whether the info file is signed, as above, with the Ed25519 key `publicKey` (32 raw bytes).
bool isSignedInfoFile(const QByteArray& info, const QByteArray& publicKey);

// The "method" entry read by its first character; anything else, or none, is a self-upgrade.
TacUpgradeMethod readUpgradeMethod(const InfoFileValues& info);

// Positive when `announced` is the later version, 0 when equal, negative otherwise.
int CompareVersions(const QByteArray& announced, const QByteArray& installed);

// Whether every part of the version, between its points, is a number of decimal digits that CompareVersions compares
// as a number.
bool isNumericVersion(const QByteArray& version);

// A month/day/year text as a date, as an info file writes its dates; nothing when a "/" is missing, a part is no
// number or the date does not exist.
std::optional<QDate> readInfoFileDate(QByteArrayView text);

// A month/day/year text as a date; today's date when it cannot be read.
QDate ParseVersionDate(const QByteArray& text);

// Which announced versions may count as newer by number: any text, or only a numeric version. A signed update takes
// only the latter: compared as whole texts, "1.99b" would come after 1.114 and put an older build back.
enum class AnnouncedVersions { anyText, numericOnly };

bool IsNewerVersion(const InfoFileValues& info, TauAutoUpgraderVersionControl versionControl,
                    const QByteArray& versionNumber, const QByteArray& versionDate, AnnouncedVersions announced);

} // namespace corvella
