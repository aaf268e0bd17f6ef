// The info file as the update check reads it: its values against a model of the key rules, its entries, its
// signature line (only the distributor's signature of the signed text verifies, whatever surrounds it), versions
// compared as an order and dates that exist.
#include "FuzzCheck.h"
#include "SigningKey.h"
#include "update/info/InfoFile.h"
#include "update/info/InfoFileValues.h"
#include "update/info/SignedInfoFile.h"

#include <QByteArray>
#include <QDate>

#include <cstdint>

using namespace corvella;

namespace {

const QByteArray kSignedText = "#version=2.0.0.0\r\n#url=https://u.example/corvella.uTMP\r\n#product=corvella\r\n";

// The value after the first "#key=" (keys without regard to case), up to the first control character.
QByteArray modelValue(const QByteArray& text, const QByteArray& key)
{
    const qsizetype at = text.toLower().indexOf("#" + key.toLower() + "=");
    if (at < 0)
        return {};
    qsizetype end = at + key.size() + 2;
    const qsizetype start = end;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 32)
        ++end;
    return text.sliced(start, end - start);
}

// The value after the first "#key={", up to the first "}" or the end.
QByteArray modelMultiLineValue(const QByteArray& text, const QByteArray& key)
{
    const qsizetype at = text.toLower().indexOf("#" + key.toLower() + "={");
    if (at < 0)
        return {};
    const qsizetype start = at + key.size() + 3;
    const qsizetype brace = text.indexOf('}', start);
    return text.sliced(start, (brace < 0 ? text.size() : brace) - start);
}

void checkValues(const QByteArray& text, const InfoFileValues& values)
{
    for (const QByteArray key : {"version", "URL", "url0", "url1", "url2", "sha256_url", "size_url", "method", "date",
                                 "product", "expires", "sig", "msg", "a", ""})
        FUZZ_CHECK(values.value(key) == modelValue(text, key) &&
                   values.multiLineValue(key) == modelMultiLineValue(text, key));

    const QList<InfoFileEntry> entries = formUpgradeFileEntries(values);
    for (const InfoFileEntry& entry : entries) {
        FUZZ_CHECK(!entry.address.isEmpty() && entry.address == values.value(entry.key));
        FUZZ_CHECK(entry.digest == values.value(digestKeyOf(entry.key)).toLower());
        if (entry.size)
            FUZZ_CHECK(*entry.size >= 0 && QByteArray::number(*entry.size) == values.value(sizeKeyOf(entry.key)));
    }
    FUZZ_CHECK(formUpgradeFiles(values).size() == entries.size());
    readUpgradeMethod(values);
}

// A signed file's text may differ from what was signed only in the line ends after its signature.
void checkSignature(const QByteArray& text)
{
    static const SigningKey key;
    static const QByteArray publicKey = QByteArray::fromStdString(key.publicKey());
    static const QByteArray signature = QByteArray::fromStdString(key.sign(kSignedText.toStdString())).toBase64();
    static const QByteArray signedFile = kSignedText + "#sig=" + signature;

    if (isSignedInfoFile(text, publicKey)) {
        FUZZ_CHECK(text.startsWith(signedFile));
        for (const char c : text.sliced(signedFile.size()))
            FUZZ_CHECK(c == '\r' || c == '\n');
    }
    if (const auto line = readInfoFileSignature(text))
        FUZZ_CHECK(text.startsWith(line->signedBytes + "#sig=" + line->signature));
    // The input put in place of the signature, and after the signed text.
    FUZZ_CHECK(!isSignedInfoFile(kSignedText + "#sig=" + text, publicKey) || text.startsWith(signature));
    FUZZ_CHECK(!isSignedInfoFile(kSignedText + text + "#sig=" + signature, publicKey) || text.isEmpty());

    static const QDate today(2025, 3, 15);
    const auto refusal = signedInfoFileRefusal(InfoFileValues(text), publicKey, QStringLiteral("corvella"), today);
    FUZZ_CHECK(!refusal || isSignedInfoFile(text, publicKey) ==
                               (*refusal != InfoFileRefusal::noSignature && *refusal != InfoFileRefusal::badSignature));
}

// CompareVersions orders versions: -compare(b, a), 0 for the same text, and transitive among numeric versions.
// Versions that are not all numbers are compared as whole texts and may break the order with numeric ones.
void checkVersions(const QList<QByteArray>& versions)
{
    for (const QByteArray& a : versions) {
        FUZZ_CHECK(CompareVersions(a, a) == 0);
        for (const QByteArray& b : versions) {
            const int ab = CompareVersions(a, b);
            FUZZ_CHECK(ab >= -1 && ab <= 1 && ab == -CompareVersions(b, a));
            if (!isNumericVersion(a) || !isNumericVersion(b))
                continue;
            for (const QByteArray& c : versions) {
                const int bc = CompareVersions(b, c);
                if (!isNumericVersion(c) || ab > 0 || bc > 0)
                    continue;
                const int ac = CompareVersions(a, c);
                FUZZ_CHECK(ac <= 0 && (ac < 0) == (ab < 0 || bc < 0));
            }
        }
    }
}

// Only a date that exists, written month/day/year with numbers in its parts.
void checkDate(const QByteArray& text)
{
    const std::optional<QDate> date = readInfoFileDate(text);
    if (!date)
        return;
    FUZZ_CHECK(date->isValid() && date->year() >= 1 && date->year() <= 9999);
    const QList<QByteArray> parts = text.split('/');
    FUZZ_CHECK(parts.size() == 3);
    bool ok[3] = {};
    FUZZ_CHECK(parts[0].toInt(&ok[0]) == date->month() && parts[1].toInt(&ok[1]) == date->day() &&
               parts[2].toInt(&ok[2]) == date->year() && ok[0] && ok[1] && ok[2]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const InfoFileValues values(text);
    checkValues(text, values);
    checkSignature(text);

    const QList<QByteArray> lines = text.split('\n');
    checkVersions(lines.mid(0, 4));
    checkDate(lines.first());
    for (const QByteArray& dated : {values.value("date"), values.value("expires")})
        checkDate(dated);
    return 0;
}
