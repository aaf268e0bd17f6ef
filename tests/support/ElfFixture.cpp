/*
 * Builds in memory the smallest little-endian ELF file of either class that carries a version
 * record in its own allocated section. The file is the header, then the section-name table, then
 * the record, then a three-entry section table; no padding sits between them. The offsets of each
 * part are returned with the bytes so that tests can damage precise places.
 */
#include "support/ElfFixture.h"

#include <bit>
#include <cstring>
#include <elf.h>

// Host structures are copied byte for byte while the header declares little-endian data, so only a
// little-endian host writes what it declares.
static_assert(std::endian::native == std::endian::little, "the fixtures are written in the machine's byte order");

namespace {

template <class Header, class Section>
ElfFixture MakeFixture(unsigned char elfClass, const corvella::platform::FixedFileInfoBytes& record)
{
    // The leading NUL is the empty name of entry 0, ".shstrtab" starts at 1, and since
    // sizeof(".shstrtab") is 10 with its NUL, the record's name starts at 11.
    static constexpr char names[] = "\0.shstrtab\0" CORVELLA_VERSION_RECORD_SECTION;
    constexpr std::uint32_t namesName = 1;
    constexpr std::uint32_t recordName = namesName + sizeof(".shstrtab");
    // The name table follows the header directly: at 64 for Elf64_Ehdr, 52 for Elf32_Ehdr.
    constexpr qsizetype namesAt = sizeof(Header);
    constexpr qsizetype recordAt = namesAt + sizeof names;
    const qsizetype tableAt = recordAt + qsizetype(record.size());

    Header header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = elfClass;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof(Header);
    header.e_shoff = tableAt;
    header.e_shentsize = sizeof(Section);
    header.e_shnum = 3;
    header.e_shstrndx = 1;

    // Entry 0 stays all zero, the null section that ELF reserves.
    Section sections[3]{};
    sections[1].sh_name = namesName;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesAt;
    sections[1].sh_size = sizeof names;
    sections[2].sh_name = recordName;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_flags = SHF_ALLOC;
    sections[2].sh_offset = recordAt;
    sections[2].sh_size = record.size();

    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(names, sizeof names);
    bytes.append(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
    bytes.append(reinterpret_cast<const char*>(sections), sizeof sections);
    // The order matches the ElfFixture fields: bytes, names, record, sectionTable, recordName.
    return {bytes, namesAt, recordAt, tableAt, recordName};
}

} // namespace

ElfFixture MakeElfFixture(ElfClass elfClass, const corvella::platform::FixedFileInfoBytes& record)
{
    return elfClass == ElfClass::Bits32 ? MakeFixture<Elf32_Ehdr, Elf32_Shdr>(ELFCLASS32, record)
                                        : MakeFixture<Elf64_Ehdr, Elf64_Shdr>(ELFCLASS64, record);
}

QByteArray ElfWithVersion(const corvella::platform::VersionNumbers& fileVersion)
{
    using namespace corvella::platform;
    return MakeElfFixture(ElfClass::Bits64, encodeFixedFileInfo(makeFixedFileInfo(fileVersion, {9, 9, 9, 9}))).bytes;
}
