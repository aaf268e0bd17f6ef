// Counting and splitting a source against a small model of the line rules: a line ends at LF, every CR is dropped
// from the text, a byte 26 right after an LF (or first) ends the file, and bytes after the last LF make one more line.
// The first input bytes choose the reader's block size (1 to 130 bytes or the real one, so that runs straddle block
// ends), the count and the list number to start after (some just below the largest).
#include "FuzzCheck.h"
#include "TempFolder.h"
#include "splitter/CountLines.h"
#include "splitter/ListFileName.h"
#include "splitter/ListSplitter.h"
#include "splitter/SplitErrors.h"
#include "tests/support/FreeProcessors.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace corvella;

namespace {

std::vector<std::string> modelLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    char previous = '\n';
    bool inLine = false;
    for (const char byte : text) {
        if (byte == 26 && previous == '\n')
            break;
        previous = byte;
        if (byte == '\n') {
            lines.push_back(line);
            line.clear();
            inLine = false;
        } else {
            inLine = true;
            if (byte != '\r')
                line.push_back(byte);
        }
    }
    if (inLine)
        lines.push_back(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFolder folder;
    if (size < 3)
        return 0;
    const std::size_t blockSize = data[0] >= 250 ? sourcelines::kBlockSize : data[0] % 130 + 1;
    const std::int32_t count = static_cast<std::int8_t>(data[1]) % 40;
    const std::int32_t numberBefore = data[2] >= 248 ? std::numeric_limits<std::int32_t>::max() - (data[2] - 248) : 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);

    const std::filesystem::path source = folder.path() / "source.txt";
    const std::filesystem::path lists = folder.path() / "lists";
    writeFile(source, text);

    const std::vector<std::string> lines = modelLines(text);

    // The model's list files, each line ending in CR LF.
    const std::size_t perList = count < 0 ? std::size_t(-count) : std::size_t(count);
    std::vector<std::string> expected;
    if (perList > 0)
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (at % perList == 0)
                expected.emplace_back();
            expected.back() += lines[at] + "\r\n";
        }
    const std::size_t numbersLeft = std::size_t(std::numeric_limits<std::int32_t>::max() - numberBefore);

    // Both ways: a file counted and split on two threads taking turns over its blocks, and on one.
    withTwoAndOneFreeProcessors([&] {
        NoProgress progress;
        FUZZ_CHECK(CountLinesInFile(source.string(), progress, blockSize) == std::int64_t(lines.size()));
        std::filesystem::remove_all(lists);
        std::filesystem::create_directory(lists);
        bool divisionByZero = false;
        bool refused = false;
        try {
            ListSplitter splitter({lists.string() + "/", "list-", count, numberBefore}, blockSize);
            splitter.splitFile(source.string(), progress);
        } catch (const DivByZeroError&) {
            divisionByZero = true;
        } catch (const SplitRefusedError&) {
            refused = true;
        }
        FUZZ_CHECK(divisionByZero == (perList == 0 && !lines.empty()));
        FUZZ_CHECK(refused == (expected.size() > numbersLeft));

        std::size_t written = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(lists))
            ++written;
        FUZZ_CHECK(written == (refused ? numbersLeft : divisionByZero ? 0 : expected.size()));
        for (std::size_t list = 0; list < written; ++list) {
            const std::string path = listFilePath(lists.string(), "list-", numberBefore + std::int32_t(list) + 1);
            FUZZ_CHECK(readFile(path) == expected[list]);
        }
        return 0;
    });
    return 0;
}
