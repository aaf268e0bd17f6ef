#include "cli/CommandLine.h"
#include "cli/TerminalProgress.h"
#include "platform/Errors.h"
#include "platform/Process.h"
#include "splitter/CountLines.h"
#include "splitter/Destination.h"
#include "splitter/SplitLists.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <optional>

using namespace corvella;

namespace {

void countLines(const cli::CommandLine& line, ProgressSink& progress, cli::TerminalProgress* terminal)
{
    progress.start(sourceBytes(line.files));
    for (const std::string& file : line.files) {
        const std::int64_t count = CountLinesInFile(file, progress);
        // The progress line and the results may share a terminal.
        if (terminal)
            terminal->wipe();
        std::printf("%" PRId64 "\t%s\n", count, file.c_str());
    }
    if (std::fflush(stdout) != 0)
        throw WriteError();
}

int run(const cli::CommandLine& line, ProgressSink& progress, cli::TerminalProgress* terminal)
{
    if (line.mode == cli::CommandLine::Mode::CountLines) {
        countLines(line, progress, terminal);
        return 0;
    }
    if (!isAvailableDestination(line.destination)) {
        std::fprintf(stderr, "%s\n", kUnavailableDestinationMessage);
        return 1;
    }
    splitLists({line.destination, line.prefix, line.countText, line.files}, progress);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::reportFileSizeLimitAsWriteError();
    std::string problem;
    const auto line = cli::parseCommandLine({argv + 1, argv + argc}, problem);
    if (!line) {
        std::fprintf(stderr, "corvella-split: %s\n\n%s", problem.c_str(), cli::kUsage);
        return 2;
    }
    if (line->mode == cli::CommandLine::Mode::Help) {
        std::fputs(cli::kUsage, stdout);
        return 0;
    }
    try {
        std::optional<cli::TerminalProgress> terminal;
        if (platform::isTerminal(stderr))
            terminal.emplace(stderr);
        NoProgress silent;
        return run(*line, terminal ? static_cast<ProgressSink&>(*terminal) : silent, terminal ? &*terminal : nullptr);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
