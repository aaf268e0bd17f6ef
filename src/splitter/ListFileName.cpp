#include "splitter/ListFileName.h"

#include "platform/system/FileSystem.h"
#include "splitter/SplitErrors.h"

#include <string_view>

namespace corvella {

void refusePrefixThatHoldsAPath(const std::string& prefix)
{
    // Either system's separators and the colon count on both, so that a prefix names the same files wherever the
    // program runs: on Windows a colon names a drive or a file's data stream.
    if (prefix.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos)
        return;
    // A NUL would cut the message short where it is shown.
    std::string shown;
    for (const char c : prefix)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    throw SplitRefusedError(SplitRefusedError::Refusal::PrefixHoldsAPath,
                            "The filename prefix \"" + shown + "\"" + kPrefixHoldsAPathMessage, {}, shown);
}

std::string FormatListNumber(std::int32_t number)
{
    std::string digits = std::to_string(number);
    if (digits.size() < 7)
        digits.insert(0, 7 - digits.size(), '0');
    return digits;
}

std::string listFileName(const std::string& prefix, std::int32_t number)
{
    return prefix + FormatListNumber(number) + ".txt";
}

std::string listFilePath(const std::string& destination, const std::string& prefix, std::int32_t number)
{
    return platform::pathInFolder(destination, listFileName(prefix, number));
}

} // namespace corvella
