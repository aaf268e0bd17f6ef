#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The section of a Linux program file that holds its version record. A macro, because a section attribute takes
// only a string literal.
#define CORVELLA_VERSION_RECORD_SECTION ".corvella_version"

namespace corvella::platform {

// The fixed file information of a version record, in the field order of its 52 bytes, each field a little-endian
// 32-bit number. A version of four numbers a.b.c.d is stored as MS = a << 16 | b and LS = c << 16 | d.
struct FixedFileInfo
{
    std::uint32_t signature;
    std::uint32_t structVersion;
    std::uint32_t fileVersionMS;
    std::uint32_t fileVersionLS;
    std::uint32_t productVersionMS;
    std::uint32_t productVersionLS;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOS;
    std::uint32_t fileType;
    std::uint32_t fileSubtype;
    std::uint32_t fileDateMS;
    std::uint32_t fileDateLS;
    bool operator==(const FixedFileInfo&) const = default;
};

inline constexpr std::size_t kFixedFileInfoSize = 52;
inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

using FixedFileInfoBytes = std::array<unsigned char, kFixedFileInfoSize>;
using VersionNumbers = std::array<std::uint16_t, 4>;

// The record of an application whose file and product versions are given as major, minor, release, build. It names
// no operating system: none of the record's system codes stands for Linux.
constexpr FixedFileInfo makeFixedFileInfo(const VersionNumbers& fileVersion, const VersionNumbers& productVersion)
{
    constexpr std::uint32_t structVersion = 0x00010000;
    constexpr std::uint32_t allFlags = 0x3F;
    constexpr std::uint32_t application = 1;
    const auto high = [](const VersionNumbers& v) { return std::uint32_t(v[0]) << 16 | v[1]; };
    const auto low = [](const VersionNumbers& v) { return std::uint32_t(v[2]) << 16 | v[3]; };
    return {.signature = kFixedFileInfoSignature,
            .structVersion = structVersion,
            .fileVersionMS = high(fileVersion),
            .fileVersionLS = low(fileVersion),
            .productVersionMS = high(productVersion),
            .productVersionLS = low(productVersion),
            .fileFlagsMask = allFlags,
            .fileFlags = 0,
            .fileOS = 0,
            .fileType = application,
            .fileSubtype = 0,
            .fileDateMS = 0,
            .fileDateLS = 0};
}

namespace detail {
constexpr std::array<std::uint32_t FixedFileInfo::*, 13> kFixedFileInfoFields{
    &FixedFileInfo::signature,     &FixedFileInfo::structVersion,    &FixedFileInfo::fileVersionMS,
    &FixedFileInfo::fileVersionLS, &FixedFileInfo::productVersionMS, &FixedFileInfo::productVersionLS,
    &FixedFileInfo::fileFlagsMask, &FixedFileInfo::fileFlags,        &FixedFileInfo::fileOS,
    &FixedFileInfo::fileType,      &FixedFileInfo::fileSubtype,      &FixedFileInfo::fileDateMS,
    &FixedFileInfo::fileDateLS};
static_assert(kFixedFileInfoFields.size() * 4 == kFixedFileInfoSize);
} // namespace detail

// Byte by byte, so the record reads the same whatever the byte order of the machine that built or reads it.
constexpr FixedFileInfoBytes encodeFixedFileInfo(const FixedFileInfo& info)
{
    FixedFileInfoBytes bytes{};
    std::size_t at = 0;
    for (const auto field : detail::kFixedFileInfoFields)
        for (int shift = 0; shift < 32; shift += 8)
            bytes[at++] = static_cast<unsigned char>(info.*field >> shift);
    return bytes;
}

constexpr FixedFileInfo decodeFixedFileInfo(const unsigned char* bytes)
{
    FixedFileInfo info{};
    for (const auto field : detail::kFixedFileInfoFields) {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t(*bytes++) << shift;
        info.*field = value;
    }
    return info;
}

} // namespace corvella::platform
