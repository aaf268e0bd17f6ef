/*
 * Checks the protected strings built into the program against the plain values printed by
 * corvella-protect list. storedTexts gathers each stored protected text with its role name,
 * listedValues parses the tool's role, tab, value lines, and the two lists are matched by
 * position, so both must keep the same order. A second test reads the program file and requires
 * that no non-empty plain value appears in it, either as UTF-8 or as UTF-16.
 */
#include "protect/ProtectedStrings.h"
#include "protect/StringProtection.h"
#include "support/RunProcess.h"

#include <QFile>
#include <QTest>

#include <utility>

namespace {

// Every stored protected text under the role corvella-protect lists it with, in the build's order.
QList<std::pair<QByteArray, const char*>> storedTexts()
{
    using namespace corvella::protected_strings;
    // Entries are compared by index with the tool's list, so this order must match it exactly.
    QList<std::pair<QByteArray, const char*>> texts{{"BrandTitles[0]", BrandTitles[0]},
                                                    {"BrandTitles[1]", BrandTitles[1]},
                                                    {"HomepageAddress", HomepageAddress},
                                                    {"HomepageLinkAddress", HomepageLinkAddress}};
    for (std::size_t index = 0; index < InfoFileBases.size(); ++index)
        texts.append({"InfoFileBases[" + QByteArray::number(index) + "]", InfoFileBases[index]});
    for (std::size_t index = 0; index < InfoFileRowTitles.size(); ++index)
        texts.append({"InfoFileRowTitles[" + QByteArray::number(index) + "]", InfoFileRowTitles[index]});
    texts.append({{"SetupNoticeCaption", SetupNoticeCaption},
                  {"SetupNoticeFirstLine", SetupNoticeFirstLine},
                  {"SetupNoticeSecondLine", SetupNoticeSecondLine},
                  {"WizardAddressText", WizardAddressText}});
    return texts;
}

// The configured plain values, as corvella-protect lists them: role, plain value.
QList<std::pair<QByteArray, QByteArray>> listedValues()
{
    const auto run = runProcess(QStringLiteral(CORVELLA_PROTECT), {"list"});
    // A failed run gives an empty list, so the size checks fail instead of comparing nothing.
    if (run.exitCode != 0)
        return {};
    QList<std::pair<QByteArray, QByteArray>> values;
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.isEmpty())
            continue;
        // Splits at the first tab only, so a value may hold further tabs.
        const auto tab = line.indexOf('\t');
        values.append({line.left(tab), line.mid(tab + 1)});
    }
    return values;
}

} // namespace

class TestProtectedStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedTextsDecryptToConfiguredValues();
    void plainValuesAbsentFromProgram();
};

void TestProtectedStrings::storedTextsDecryptToConfiguredValues()
{
    const auto texts = storedTexts();
    const auto values = listedValues();
    // 35 roles in all, the fixed ones and both arrays together.
    QCOMPARE(texts.size(), 35);
    QCOMPARE(values.size(), texts.size());
    for (qsizetype index = 0; index < texts.size(); ++index) {
        QCOMPARE(values[index].first, texts[index].first);
        QCOMPARE(QByteArray::fromStdString(corvella::DecryptString(texts[index].second)), values[index].second);
    }
    // The first two row titles must hold the very same protected text as the two brand titles.
    QCOMPARE(QByteArray(corvella::protected_strings::InfoFileRowTitles[0]),
             QByteArray(corvella::protected_strings::BrandTitles[0]));
    QCOMPARE(QByteArray(corvella::protected_strings::InfoFileRowTitles[1]),
             QByteArray(corvella::protected_strings::BrandTitles[1]));
}

void TestProtectedStrings::plainValuesAbsentFromProgram()
{
    QFile programFile(QStringLiteral(CORVELLA_PROGRAM));
    QVERIFY(programFile.open(QIODevice::ReadOnly));
    const QByteArray program = programFile.readAll();
    const auto values = listedValues();
    QCOMPARE(values.size(), 35);
    for (const auto& [role, value] : values) {
        // An empty value is skipped because an empty pattern is found in any file.
        if (value.isEmpty())
            continue;
        // Qt keeps string literals in UTF-16, so look for that form too.
        const QString text = QString::fromUtf8(value);
        // Two bytes per UTF-16 unit, in the machine's byte order.
        const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QVERIFY2(!program.contains(value), role);
        QVERIFY2(!program.contains(utf16), role);
    }
}

QTEST_GUILESS_MAIN(TestProtectedStrings)
#include "TestProtectedStrings.moc"
