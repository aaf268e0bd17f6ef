// The version record reader takes every offset and size from the file it reads, so here it reads files that lie
// about them. Built with the sanitizers, a read outside the file ends the test.
#include "platform/system/VersionRecord.h"
#include "support/ElfFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <elf.h>

using namespace corvella::platform;

namespace {

// One encoded record shared by every fixture, so a read that succeeds can be checked byte for byte
// against it.
const FixedFileInfoBytes kRecord = encodeFixedFileInfo(makeFixedFileInfo({2, 3, 4, 5}, {6, 7, 8, 9}));

// Takes bytes by value and writes value into size bytes at at, lowest byte first; for example
// 0x1234 with size 2 becomes 34 12.
QByteArray Patched(QByteArray bytes, qsizetype at, std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        bytes[at + qsizetype(i)] = char(value & 0xFF);
    return bytes;
}

// Takes the width from the ELF field type, so Elf64_Half writes 2 bytes, Elf64_Word 4 and
// Elf64_Off or Elf64_Xword 8.
template <class Field> QByteArray Patched(const QByteArray& bytes, qsizetype at, std::uint64_t value)
{
    return Patched(bytes, at, value, sizeof(Field));
}

} // namespace

class TestVersionRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void recordOfBothClasses();
    void recordOfBuiltPrograms();
    void malformed_data();
    void malformed();
    void everyCutShortFile();
    void everyDamagedByte();

private:
    std::optional<FixedFileInfo> readRecordOf(const QByteArray& bytes);

    // emplace in init destroys the previous directory before making a new one, so each test starts
    // with an empty folder.
    std::optional<QTemporaryDir> m_folder;
};

void TestVersionRecord::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
}

// Gives the bytes to readVersionRecord as a real file named program; qFatal ends the run if the
// file cannot be written, so a failed write can never pass as a rejected file.
std::optional<FixedFileInfo> TestVersionRecord::readRecordOf(const QByteArray& bytes)
{
    const QString path = m_folder->filePath("program");
    // A new file each time: ext4 flushes a file that was cut to nothing and written again when it is closed.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    return readVersionRecord(QFile::encodeName(path).toStdString());
}

void TestVersionRecord::recordOfBothClasses()
{
    // Both classes, because 32- and 64-bit files lay out their headers and section entries
    // differently.
    for (const ElfClass elfClass : {ElfClass::Bits32, ElfClass::Bits64}) {
        const auto record = readRecordOf(MakeElfFixture(elfClass, kRecord).bytes);
        QVERIFY(record);
        // Comparing the encoded form checks every field of the record at once.
        QVERIFY(encodeFixedFileInfo(*record) == kRecord);
    }
}

// What the build put into real program files, found among all the sections the linker made.
void TestVersionRecord::recordOfBuiltPrograms()
{
    // Both paths are set by the build; the second program must give no record at all.
    const auto record = readVersionRecord(PROGRAM_WITH_RECORD);
    QVERIFY(record);
    QVERIFY(*record == makeFixedFileInfo({0, 9, 0, 0}, {7, 7, 7, 7}));
    QVERIFY(!readVersionRecord(PROGRAM_WITHOUT_RECORD));
}

void TestVersionRecord::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Every malformed row patches the 64-bit fixture; the two class layouts are covered by the
    // loops further down.
    const ElfFixture elf = MakeElfFixture(ElfClass::Bits64, kRecord);
    const QByteArray& good = elf.bytes;
    const auto headerField = [](std::size_t offset) { return qsizetype(offset); };
    // Section entries are counted from the section table; the names section is entry 1, so its
    // sh_size lies at sectionTable + 64 + 32.
    const auto namesSection = [&](std::size_t offset) {
        return elf.sectionTable + qsizetype(sizeof(Elf64_Shdr) + offset);
    };
    // The record's section is entry 2, so its sh_offset lies at sectionTable + 128 + 24 =
    // sectionTable + 152.
    const auto recordSection = [&](std::size_t offset) {
        return elf.sectionTable + qsizetype(2 * sizeof(Elf64_Shdr) + offset);
    };
    // 2^64 - 8: adding any size of 8 or more wraps past zero in 64 bits, so a sum checked against
    // the file length comes out small.
    constexpr std::uint64_t nearEnd = ~std::uint64_t(0) - 7;

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("v=1.0\n").repeated(20);
    QTest::newRow("wrong magic") << Patched(good, EI_MAG3, 'G', 1);
    QTest::newRow("big-endian") << Patched(good, EI_DATA, ELFDATA2MSB, 1);
    QTest::newRow("unknown class") << Patched(good, EI_CLASS, 3, 1);
    QTest::newRow("section table past the end")
        << Patched<Elf64_Off>(good, headerField(offsetof(Elf64_Ehdr, e_shoff)), std::uint64_t(good.size()));
    QTest::newRow("section table offset wraps around")
        << Patched<Elf64_Off>(good, headerField(offsetof(Elf64_Ehdr, e_shoff)), nearEnd);
    QTest::newRow("more sections than the file holds")
        << Patched<Elf64_Half>(good, headerField(offsetof(Elf64_Ehdr, e_shnum)), 0xFF00);
    QTest::newRow("entries smaller than a section")
        << Patched<Elf64_Half>(good, headerField(offsetof(Elf64_Ehdr, e_shentsize)), 8);
    QTest::newRow("no sections") << Patched<Elf64_Half>(good, headerField(offsetof(Elf64_Ehdr, e_shnum)), 0);
    // Index 3 is one past the last of the fixture's three sections.
    QTest::newRow("names index past the sections")
        << Patched<Elf64_Half>(good, headerField(offsetof(Elf64_Ehdr, e_shstrndx)), 3);
    QTest::newRow("names past the end") << Patched<Elf64_Off>(good, namesSection(offsetof(Elf64_Shdr, sh_offset)),
                                                              nearEnd);
    QTest::newRow("names size wraps around")
        << Patched<Elf64_Xword>(good, namesSection(offsetof(Elf64_Shdr, sh_size)), nearEnd);
    // The names end five bytes into the record's name, so the name cannot be read whole.
    QTest::newRow("names cut inside the record's name")
        << Patched<Elf64_Xword>(good, namesSection(offsetof(Elf64_Shdr, sh_size)), elf.recordName + 5);
    QTest::newRow("record's name past the names")
        << Patched<Elf64_Word>(good, recordSection(offsetof(Elf64_Shdr, sh_name)), 0xFFFFFFFF);
    QTest::newRow("record's name differs") << Patched(good, elf.names + elf.recordName + 1, 'X', 1);
    QTest::newRow("record past the end") << Patched<Elf64_Off>(good, recordSection(offsetof(Elf64_Shdr, sh_offset)),
                                                               nearEnd);
    QTest::newRow("record shorter than a record")
        << Patched<Elf64_Xword>(good, recordSection(offsetof(Elf64_Shdr, sh_size)), kFixedFileInfoSize - 1);
    // SHT_NOBITS marks a section that takes no bytes in the file, so its offset and size point at
    // nothing to read.
    QTest::newRow("record without bytes in the file")
        << Patched<Elf64_Word>(good, recordSection(offsetof(Elf64_Shdr, sh_type)), SHT_NOBITS);
    // The first byte of the record is set to 0, which spoils its signature.
    QTest::newRow("record with a wrong signature") << Patched(good, elf.record, 0, 1);
}

void TestVersionRecord::malformed()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readRecordOf(bytes));
}

void TestVersionRecord::everyCutShortFile()
{
    for (const ElfClass elfClass : {ElfClass::Bits32, ElfClass::Bits64}) {
        const QByteArray bytes = MakeElfFixture(elfClass, kRecord).bytes;
        // Every length from 0 bytes to one short of the full file must give no record.
        for (qsizetype length = 0; length < bytes.size(); ++length)
            QVERIFY2(!readRecordOf(bytes.left(length)), qPrintable(QString::number(length)));
    }
}

// Whatever byte is damaged, the reader gives nothing or the 52 bytes that stand where the record is.
void TestVersionRecord::everyDamagedByte()
{
    for (const ElfClass elfClass : {ElfClass::Bits32, ElfClass::Bits64}) {
        const ElfFixture elf = MakeElfFixture(elfClass, kRecord);
        for (qsizetype at = 0; at < elf.bytes.size(); ++at) {
            QByteArray damaged = elf.bytes;
            // XOR with 0xFF flips all eight bits, so the byte always takes a different value.
            damaged[at] = char(damaged[at] ^ 0xFF);
            const auto record = readRecordOf(damaged);
            // Read from the damaged copy, so a flipped byte inside the record itself is expected
            // back as flipped.
            const QByteArray stored = damaged.mid(elf.record, kFixedFileInfoSize);
            QVERIFY2(!record || QByteArray(reinterpret_cast<const char*>(encodeFixedFileInfo(*record).data()),
                                           kFixedFileInfoSize) == stored,
                     qPrintable(QString::number(at)));
        }
    }
}

QTEST_GUILESS_MAIN(TestVersionRecord)
#include "TestVersionRecord.moc"
