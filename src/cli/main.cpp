#include "cli/CommandLine.h"
#include "cli/TerminalProgress.h"
#include "platform/system/Errors.h"
#include "platform/system/FileSystem.h"
#include "platform/system/InterruptSignals.h"
#include "platform/system/Process.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/SourceFile.h"
#include "splitter/CountLines.h"
#include "splitter/Destination.h"
#include "splitter/SplitErrors.h"
#include "splitter/SplitLists.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

using namespace corvella;

namespace {

// The path the splitter opens for a FILE as given.
std::string sourcePath(const std::string& file)
{
    return file == cli::kStandardInput ? platform::kStandardInputPath : file;
}

// How a message names the file it concerns.
std::string shownFile(const std::string& path)
{
    return path == platform::kStandardInputPath ? "standard input" : path;
}

// Every message names the program, and the file it concerns when that is not in its text already.
void tell(const std::string& file, const std::string& message)
{
    platform::writeText(stderr, "corvella-split: " + file + (file.empty() ? "" : ": ") + message + '\n');
}

// The error's message, followed by the system's reason where a list file could not be created or written.
std::string messageOf(const std::exception& error)
{
    const auto* output = dynamic_cast<const FileOutputError*>(&error);
    if (!output || *output->reason() == '\0')
        return error.what();
    return std::string(error.what()) + ": " + output->reason();
}

// A folder holds no lines; pipes and devices are read as they come.
void refuseFolders(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        if (file != cli::kStandardInput && platform::isExistingDirectory(file))
            throw notARegularFile(file);
}

std::vector<std::string> sourcePaths(const std::vector<std::string>& files)
{
    std::vector<std::string> paths;
    for (const std::string& file : files)
        paths.push_back(sourcePath(file));
    return paths;
}

void countLines(const cli::CommandLine& line, ProgressSink& progress, cli::TerminalProgress* terminal)
{
    progress.start(sourceBytes(sourcePaths(line.files)));
    for (const std::string& file : line.files) {
        const std::int64_t count = CountLinesInFile(sourcePath(file), progress);
        // The progress line and the results may share a terminal.
        if (terminal)
            terminal->wipe();
        if (!platform::writeText(stdout, std::to_string(count) + '\t' + file + '\n'))
            throw WriteError("standard output");
    }
    // Some C libraries note a failed write only in the stream's error flag, not in what fflush returns.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw WriteError("standard output");
}

int run(const cli::CommandLine& line, ProgressSink& progress, cli::TerminalProgress* terminal)
{
    refuseFolders(line.files);
    if (line.mode == cli::CommandLine::Mode::CountLines) {
        countLines(line, progress, terminal);
        return 0;
    }
    if (!isAvailableDestination(line.destination)) {
        tell(line.destination, kUnavailableDestinationMessage);
        return 1;
    }
    splitLists({line.destination, line.prefix, line.countText, sourcePaths(line.files)}, progress);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::reportFileSizeLimitAsWriteError();
    platform::raiseOpenFileLimit();
    const platform::TerminalModes terminalModes;
    std::string problem;
    const auto line = cli::parseCommandLine(platform::programArguments(argc, argv), problem);
    if (!line) {
        tell({}, problem);
        platform::writeText(stderr, "Try 'corvella-split --help'.\n");
        return 2;
    }
    if (line->mode == cli::CommandLine::Mode::Help) {
        platform::writeText(stdout, cli::kUsage);
        return 0;
    }
    if (line->mode == cli::CommandLine::Mode::Version) {
        platform::writeText(stdout, "corvella-split " CORVELLA_VERSION "\n");
        return 0;
    }
    platform::noteInterruptSignals();
    try {
        // The progress line is wiped as this block is left, before any message takes its place.
        std::optional<cli::TerminalProgress> terminal;
        if (platform::isTerminal(stderr))
            terminal.emplace(stderr);
        cli::QuietProgress quiet;
        return run(*line, terminal ? static_cast<ProgressSink&>(*terminal) : quiet, terminal ? &*terminal : nullptr);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        // Once a signal has come, whatever ended the work (the cancel itself, or a write the signal cut short) ends
        // it as a cancel.
        if (platform::interruptRequested()) {
            platform::writeText(stderr, line->mode == cli::CommandLine::Mode::CountLines ? "Counting cancelled.\n"
                                                                                         : "Split cancelled.\n");
            return platform::interruptExitStatus();
        }
        const auto* operation = dynamic_cast<const OperationError*>(&error);
        // A count of 0 fails where the split divides by it; the message names the count.
        const bool countZero = dynamic_cast<const DivByZeroError*>(&error) != nullptr;
        tell(countZero   ? "--count " + line->countText
             : operation ? shownFile(operation->file())
                         : std::string(),
             messageOf(error));
        return 1;
    }
}
