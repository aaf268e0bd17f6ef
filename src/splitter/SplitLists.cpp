#include "splitter/SplitLists.h"

#include "platform/system/FileKind.h"
#include "platform/system/FileSystem.h"
#include "platform/system/HiddenWorkFiles.h"
#include "splitter/CountText.h"
#include "splitter/KeptSources.h"
#include "splitter/ListFileName.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace corvella {

namespace {

// The number in a file name that the split could give a list file, or 0: the name must be the prefix, the formatted
// number and ".txt", as the file system compares names. Both names come as their keys (platform::fileNameKey).
std::int32_t listNumberInName(const std::string& name, const std::string& prefix)
{
    static const std::string extension = platform::fileNameKey(".txt");
    if (name.size() < prefix.size() + 7 + extension.size() || !name.starts_with(prefix) || !name.ends_with(extension))
        return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    if (digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::int64_t number = std::stoll(digits);
    if (number < 1 || number > INT32_MAX || FormatListNumber(static_cast<std::int32_t>(number)) != digits)
        return 0;
    return static_cast<std::int32_t>(number);
}

// Refuses before anything is written when a list file would replace a source, as far as that shows without reading
// the sources: reading them here, before the progress starts, would freeze the window with no Cancel. Each source
// that holds a byte opens a list file of its own, so list files up to their number are certain and are looked at
// under whatever their names lead to. Past them, a source named as one of the list files the sizes allow (a list
// file split again in its own folder) is refused too, though its lines might end before that number. Any other
// clash is met when its list file is committed, after the lists before it.
void refuseListFilesThatAreSources(const SplitRequest& request, std::int32_t count, const KeptSources& kept)
{
    const std::uint64_t linesPerList = static_cast<std::uint64_t>(std::llabs(count));
    if (linesPerList == 0)
        return;
    std::int32_t certain = 0;
    // Every line takes at least one byte, so a file of s bytes cannot give more than s / count list files.
    std::uint64_t most = 0;
    for (const std::string& source : request.sources) {
        const std::uint64_t size = platform::fileSize(source).value_or(0);
        if (size > 0 && certain < INT32_MAX)
            ++certain;
        most += (size + linesPerList - 1) / linesPerList;
    }

    std::vector<std::int32_t> numbers;
    for (std::int32_t number = 1; number <= certain; ++number)
        numbers.push_back(number);
    const std::string prefixKey = platform::fileNameKey(request.prefix);
    for (const std::string& source : request.sources) {
        const std::int32_t number = listNumberInName(platform::fileNameKey(platform::fileNamePart(source)), prefixKey);
        if (number > certain && static_cast<std::uint64_t>(number) <= most)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const std::int32_t number : numbers) {
        const std::string listFile = listFilePath(request.destination, request.prefix, number);
        if (const auto identity = platform::identityOf(listFile))
            kept.refuseToReplace(listFile, *identity);
    }
}

} // namespace

std::uint64_t sourceBytes(const std::vector<std::string>& sources)
{
    std::uint64_t total = 0;
    for (const std::string& source : sources) {
        // A pipe's size says nothing of what it will give.
        if (platform::FileKinds::instance().kindOf(source) == platform::FileKind::Special)
            return 0;
        total += platform::fileSize(source).value_or(0);
    }
    return total;
}

void splitLists(const SplitRequest& request, ProgressSink& progress, WrittenLists& written)
{
    written = {};
    refusePrefixThatHoldsAPath(request.prefix);
    const std::int32_t count = strToInt(request.countText);
    KeptSources kept(request.sources);
    refuseListFilesThatAreSources(request, count, kept);
    platform::removeAbandonedWorkFiles(request.destination);
    progress.start(sourceBytes(request.sources));
    ListSplitter splitter({request.destination, request.prefix, count, 0, std::move(kept)});
    try {
        for (const std::string& source : request.sources)
            splitter.splitFile(source, progress);
    } catch (...) {
        written = splitter.written();
        throw;
    }
    written = splitter.written();
}

void splitLists(const SplitRequest& request, ProgressSink& progress)
{
    WrittenLists written;
    splitLists(request, progress, written);
}

} // namespace corvella
