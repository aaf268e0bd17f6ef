#include "platform/system/HiddenWorkFiles.h"

#include <atomic>
#include <charconv>
#include <string_view>

namespace corvella::platform {

namespace {

constexpr std::string_view kHead = ".corvella-";
constexpr std::string_view kTail = ".tmp";

constexpr std::chrono::minutes kYoungestAbandoned{1};
constexpr std::chrono::hours kYoungestAbandonedElsewhere{24};

// Numbers in a name are written in base 36, the shortest that a file system that ignores case keeps apart.
constexpr int kBase = 36;

// FNV-1a folded to 32 bits: the system's identity text is long and a name must stay short; it only needs to tell the
// few systems that share a folder apart.
std::uint64_t hashOf(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return (hash ^ (hash >> 32)) & 0xffffffffU;
}

std::string text(std::uint64_t number)
{
    char digits[16];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, number, kBase).ptr);
}

bool parseNumber(const char*& at, const char* end, std::uint64_t& number)
{
    const auto [stop, error] = std::from_chars(at, end, number, kBase);
    at = stop;
    return error == std::errc();
}

} // namespace

std::string hiddenWorkFileName(const WorkFileWriter& writer, std::uint64_t serial)
{
    return std::string(kHead) + text(writer.system) + "-" + text(writer.process.id) + "-" + text(writer.process.start) +
           "-" + text(serial) + std::string(kTail);
}

WorkFileWriter currentWorkFileWriter()
{
    static const WorkFileWriter writer{hashOf(systemIdentity()), currentProcess()};
    return writer;
}

std::string nextHiddenWorkFileName()
{
    static std::atomic<std::uint64_t> serial{0};
    return hiddenWorkFileName(currentWorkFileWriter(), serial++);
}

std::optional<WorkFileWriter> hiddenWorkFileWriter(const std::string& name)
{
    if (!name.starts_with(kHead) || !name.ends_with(kTail))
        return std::nullopt;
    const char* at = name.data() + kHead.size();
    const char* const end = name.data() + name.size() - kTail.size();
    WorkFileWriter writer;
    std::uint64_t serial = 0;
    const bool parsed = parseNumber(at, end, writer.system) && at != end && *at++ == '-' &&
                        parseNumber(at, end, writer.process.id) && at != end && *at++ == '-' &&
                        parseNumber(at, end, writer.process.start) && at != end && *at++ == '-' &&
                        parseNumber(at, end, serial) && at == end;
    // Making the name again rejects what the parse lets through: leading zeros, upper-case letters.
    if (!parsed || hiddenWorkFileName(writer, serial) != name || writer.process.id == 0)
        return std::nullopt;
    return writer;
}

bool isAbandonedWorkFile(const WorkFileWriter& writer, std::chrono::system_clock::duration untouchedFor)
{
    if (untouchedFor < kYoungestAbandoned)
        return false;
    if (writer.system != currentWorkFileWriter().system)
        return untouchedFor >= kYoungestAbandonedElsewhere;
    return !mayStillRun(writer.process);
}

} // namespace corvella::platform
