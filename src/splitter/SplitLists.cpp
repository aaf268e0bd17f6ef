#include "splitter/SplitLists.h"

#include "platform/FileSystem.h"
#include "splitter/CountLines.h"
#include "splitter/CountText.h"
#include "splitter/ListFileName.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace corvella {

namespace {

std::uint64_t mostListFiles(const std::vector<std::string>& sources, std::uint64_t linesPerList)
{
    // Every line takes at least one byte, so a file of s bytes cannot give more than s / count list files.
    std::uint64_t most = 0;
    for (const std::string& source : sources)
        most += (platform::fileSize(source).value_or(0) + linesPerList - 1) / linesPerList;
    return most;
}

// How many list files the split will write: it stops at a source it cannot read.
std::uint64_t listFilesToWrite(const std::vector<std::string>& sources, std::uint64_t linesPerList)
{
    std::uint64_t lists = 0;
    try {
        for (const std::string& source : sources)
            lists += (static_cast<std::uint64_t>(CountLinesInFile(source)) + linesPerList - 1) / linesPerList;
    } catch (const InOutError&) {
    }
    return lists;
}

// The number in a folder entry that the split could write, or 0: the name must be the prefix's last part, the
// formatted number and ".txt".
std::int64_t listNumberOfEntry(const std::string& entry, const std::string& namePrefix)
{
    static const std::string extension = ".txt";
    if (entry.size() < namePrefix.size() + 7 + extension.size() || !entry.starts_with(namePrefix) ||
        !entry.ends_with(extension))
        return 0;
    const std::string digits = entry.substr(namePrefix.size(), entry.size() - namePrefix.size() - extension.size());
    if (digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::int64_t number = std::stoll(digits);
    if (number < 1 || number > INT32_MAX || FormatListNumber(static_cast<std::int32_t>(number)) != digits)
        return 0;
    return number;
}

// A list file that already exists and is one of the sources (by file, not by name: links count) would be
// replaced while it is still to be read. Refuse before anything is written.
void refuseListFilesThatAreSources(const SplitRequest& request, std::int32_t count)
{
    const std::uint64_t linesPerList = static_cast<std::uint64_t>(std::llabs(count));
    if (linesPerList == 0)
        return;
    std::vector<std::pair<platform::FileIdentity, const std::string*>> sources;
    for (const std::string& source : request.sources)
        if (const auto identity = platform::identityOf(source))
            sources.emplace_back(*identity, &source);
    if (sources.empty())
        return;

    const std::string firstList = listFilePath(request.destination, request.prefix, 1);
    const std::string folder = platform::directoryPart(firstList);
    const std::string listStem = request.destination + platform::kPathSeparator + request.prefix;
    const std::string namePrefix = listStem.substr(listStem.find_last_of(platform::kPathSeparator) + 1);
    // The sizes bound the numbers cheaply; only a source found among the list files makes it worth counting lines.
    const std::uint64_t most = mostListFiles(request.sources, linesPerList);
    std::optional<std::uint64_t> toWrite;
    for (const std::string& entry : platform::directoryEntries(folder)) {
        const std::int64_t number = listNumberOfEntry(entry, namePrefix);
        if (number == 0 || static_cast<std::uint64_t>(number) > most)
            continue;
        const std::string listFile =
            listFilePath(request.destination, request.prefix, static_cast<std::int32_t>(number));
        const auto identity = platform::identityOf(listFile);
        for (const auto& [sourceIdentity, source] : sources) {
            if (identity != sourceIdentity)
                continue;
            if (!toWrite)
                toWrite = listFilesToWrite(request.sources, linesPerList);
            if (static_cast<std::uint64_t>(number) <= *toWrite)
                throw SplitRefusedError("The list file " + listFile + " would replace the source file " + *source +
                                        ". Choose another destination directory or prefix.");
        }
    }
}

} // namespace

std::uint64_t sourceBytes(const std::vector<std::string>& sources)
{
    std::uint64_t total = 0;
    for (const std::string& source : sources)
        total += platform::fileSize(source).value_or(0);
    return total;
}

void splitLists(const SplitRequest& request, ProgressSink& progress)
{
    const std::int32_t count = strToInt(request.countText);
    refuseListFilesThatAreSources(request, count);
    progress.start(sourceBytes(request.sources));
    ListSplitter splitter({request.destination, request.prefix, count});
    for (const std::string& source : request.sources)
        splitter.splitFile(source, progress);
}

} // namespace corvella
