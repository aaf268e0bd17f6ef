// corvella-split's command line: any arguments give a command line or a usage error with its reason, and a command
// line to split names its files among the arguments, at least one, standard input at most once. An empty
// destination is left to the destination check, as one that does not exist.
#include "Arguments.h"
#include "FuzzCheck.h"
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdint>

using namespace corvella::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = argumentsOf(data, size);
    std::string problem;
    const std::optional<CommandLine> line = parseCommandLine(arguments, problem);
    if (!line) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    // Help and the version read no file.
    if (line->mode == CommandLine::Mode::Help || line->mode == CommandLine::Mode::Version)
        return 0;
    const auto given = [&](const std::string& text) {
        return std::find(arguments.begin(), arguments.end(), text) != arguments.end();
    };
    for (const std::string& file : line->files)
        FUZZ_CHECK(given(file));
    FUZZ_CHECK(std::count(line->files.begin(), line->files.end(), kStandardInput) <= 1);
    if (line->mode == CommandLine::Mode::Split)
        FUZZ_CHECK(!line->files.empty());
    if (line->mode == CommandLine::Mode::CountLines)
        FUZZ_CHECK(!line->files.empty());
    return 0;
}
