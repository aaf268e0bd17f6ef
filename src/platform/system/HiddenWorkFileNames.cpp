#include "platform/system/HiddenWorkFiles.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace corvella::platform {

namespace {

constexpr std::string_view kHead = ".corvella-";
constexpr std::string_view kTail = ".tmp";
constexpr std::size_t kSystemDigits = 16;

constexpr std::chrono::minutes kYoungestAbandoned{1};
constexpr std::chrono::hours kYoungestAbandonedElsewhere{24};

// FNV-1a: the system's identity text is long, a name must stay short; it only needs to tell systems apart.
std::uint64_t hashOf(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

template <typename Number> bool parseNumber(const char*& at, const char* end, Number& number, int base)
{
    const auto [stop, error] = std::from_chars(at, end, number, base);
    at = stop;
    return error == std::errc();
}

} // namespace

std::string hiddenWorkFileName(const WorkFileWriter& writer, std::uint64_t serial)
{
    char system[kSystemDigits + 1];
    std::snprintf(system, sizeof system, "%016llx", static_cast<unsigned long long>(writer.system));
    return std::string(kHead) + system + "-" + std::to_string(writer.process.id) + "-" +
           std::to_string(writer.process.start) + "-" + std::to_string(serial) + std::string(kTail);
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
    const bool parsed = parseNumber(at, end, writer.system, 16) && at != end && *at++ == '-' &&
                        parseNumber(at, end, writer.process.id, 10) && at != end && *at++ == '-' &&
                        parseNumber(at, end, writer.process.start, 10) && at != end && *at++ == '-' &&
                        parseNumber(at, end, serial, 10) && at == end;
    // Making the name again rejects what the parse lets through: leading zeros, upper-case digits.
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
    return !isRunning(writer.process);
}

} // namespace corvella::platform
