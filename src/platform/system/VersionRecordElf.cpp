#include "platform/system/VersionRecord.h"

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <endian.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::platform {
namespace {

// Every offset and size the reader uses comes from the file itself, so nothing is read unless it lies inside the
// file. Anything but a regular file reads as empty; O_NONBLOCK keeps a FIFO of that name from blocking the open.
class BoundedFile
{
public:
    explicit BoundedFile(const std::string& fileName)
        : m_descriptor(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        struct stat info;
        if (m_descriptor >= 0 && ::fstat(m_descriptor, &info) == 0 && S_ISREG(info.st_mode))
            m_size = static_cast<std::uint64_t>(info.st_size);
    }
    ~BoundedFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    bool contains(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= m_size && count <= m_size - offset;
    }

    bool read(std::uint64_t offset, void* out, std::size_t count) const
    {
        if (!contains(offset, count))
            return false;
        auto* bytes = static_cast<char*>(out);
        while (count > 0) {
            const ssize_t got = ::pread(m_descriptor, bytes, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            bytes += got;
            offset += static_cast<std::uint64_t>(got);
            count -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int m_descriptor;
    std::uint64_t m_size = 0;
};

template <class T> T fromLittleEndian(T value)
{
    if constexpr (sizeof(T) == 2)
        return le16toh(value);
    else if constexpr (sizeof(T) == 4)
        return le32toh(value);
    else
        return le64toh(value);
}

struct Elf32
{
    using Header = Elf32_Ehdr;
    using Section = Elf32_Shdr;
};

struct Elf64
{
    using Header = Elf64_Ehdr;
    using Section = Elf64_Shdr;
};

template <class Elf> std::optional<FixedFileInfo> findRecord(const BoundedFile& file)
{
    typename Elf::Header header;
    if (!file.read(0, &header, sizeof header))
        return std::nullopt;
    const std::uint64_t tableOffset = fromLittleEndian(header.e_shoff);
    const std::uint64_t entrySize = fromLittleEndian(header.e_shentsize);
    const std::uint64_t count = fromLittleEndian(header.e_shnum);
    const std::uint64_t namesIndex = fromLittleEndian(header.e_shstrndx);
    // A file with more sections than the header can count keeps the count elsewhere; no program file has that many,
    // so such a file, like one whose section table is cut off, reads as having no record.
    if (entrySize < sizeof(typename Elf::Section) || namesIndex >= count ||
        !file.contains(tableOffset, count * entrySize))
        return std::nullopt;

    const auto sectionAt = [&](std::uint64_t index, typename Elf::Section& section) {
        return file.read(tableOffset + index * entrySize, &section, sizeof section);
    };
    typename Elf::Section names;
    if (!sectionAt(namesIndex, names))
        return std::nullopt;
    const std::uint64_t namesOffset = fromLittleEndian(names.sh_offset);
    const std::uint64_t namesSize = fromLittleEndian(names.sh_size);
    if (!file.contains(namesOffset, namesSize))
        return std::nullopt;

    constexpr char wanted[] = CORVELLA_VERSION_RECORD_SECTION;
    for (std::uint64_t index = 0; index < count; ++index) {
        typename Elf::Section section;
        if (!sectionAt(index, section))
            return std::nullopt;
        const std::uint64_t nameOffset = fromLittleEndian(section.sh_name);
        char name[sizeof wanted];
        if (nameOffset > namesSize || namesSize - nameOffset < sizeof name ||
            !file.read(namesOffset + nameOffset, name, sizeof name) || std::memcmp(name, wanted, sizeof name) != 0)
            continue;
        FixedFileInfoBytes bytes;
        if (fromLittleEndian(section.sh_type) == SHT_NOBITS || fromLittleEndian(section.sh_size) < bytes.size() ||
            !file.read(fromLittleEndian(section.sh_offset), bytes.data(), bytes.size()))
            continue;
        const FixedFileInfo info = decodeFixedFileInfo(bytes.data());
        if (info.signature == kFixedFileInfoSignature)
            return info;
    }
    return std::nullopt;
}

} // namespace

std::optional<FixedFileInfo> readVersionRecord(const std::string& fileName)
{
    const BoundedFile file(fileName);
    unsigned char ident[EI_NIDENT];
    // The machines the program is built for are little-endian, and so are their program files.
    if (!file.read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    switch (ident[EI_CLASS]) {
    case ELFCLASS32:
        return findRecord<Elf32>(file);
    case ELFCLASS64:
        return findRecord<Elf64>(file);
    default:
        return std::nullopt;
    }
}

} // namespace corvella::platform
