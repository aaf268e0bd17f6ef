#include "CommandLine.h"
#include "CountLines.h"
#include "Process.h"
#include "SplitLists.h"
#include "TerminalProgress.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <memory>

using namespace corvella;

namespace {

int run(const cli::CommandLine& line, ProgressSink& progress)
{
    if (line.mode == cli::CommandLine::Mode::CountLines) {
        progress.start(SourceBytes(line.files));
        for (const std::string& file : line.files)
            std::printf("%" PRId64 "\t%s\n", CountLinesInFile(file, progress), file.c_str());
        return 0;
    }
    if (!IsAvailableDestination(line.destination)) {
        std::fputs("Please choose a available destination directory!\n", stderr);
        return 1;
    }
    SplitLists({line.destination, line.prefix, line.countText, line.files}, progress);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::ReportFileSizeLimitAsWriteError();
    std::string problem;
    const auto line = cli::ParseCommandLine({argv + 1, argv + argc}, problem);
    if (!line) {
        std::fprintf(stderr, "corvella-split: %s\n\n%s", problem.c_str(), cli::kUsage);
        return 2;
    }
    if (line->mode == cli::CommandLine::Mode::Help) {
        std::fputs(cli::kUsage, stdout);
        return 0;
    }
    try {
        std::unique_ptr<ProgressSink> progress;
        if (platform::IsTerminal(stderr))
            progress = std::make_unique<cli::TerminalProgress>(stderr);
        else
            progress = std::make_unique<NoProgress>();
        return run(*line, *progress);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
