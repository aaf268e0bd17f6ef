#pragma once

#include "platform/system/FixedFileInfo.h"

#include <QByteArray>

// The smallest program file the version record reader accepts: ELF header, section names, the record, then the
// section table with the empty entry, the names (index 1) and the record (index 2). Tests name the places they
// damage with the system's ELF structures and these offsets.
struct ElfFixture
{
    QByteArray bytes;
    qsizetype names;
    qsizetype record;
    qsizetype sectionTable;
    std::uint32_t recordName;
};

enum class ElfClass { Bits32, Bits64 };

ElfFixture MakeElfFixture(ElfClass elfClass, const corvella::platform::FixedFileInfoBytes& record);

// The file of the given version, with product version 9.9.9.9 so that a reader taking the wrong one is caught.
QByteArray ElfWithVersion(const corvella::platform::VersionNumbers& fileVersion);
