/*
 * Turns the split tool's arguments into a CommandLine in one pass, then checks the whole. Value
 * options are found through a table of member pointers, any other word is a FILE, and --help or
 * --version end the pass at once. After the pass, the checks reject --count-lines mixed with value
 * options, a prefix refused by refusePrefixThatHoldsAPath, a missing --dest when splitting, no
 * FILE, and standard input given twice. Each rejection puts its reason in `problem`.
 */
#include "cli/CommandLine.h"

#include "splitter/ListFileName.h"
#include "splitter/SplitErrors.h"

#include <algorithm>

namespace corvella::cli {

const char* const kUsage = "Usage: corvella-split --dest DIR [--prefix TEXT] [--count TEXT] FILE...\n"
                           "       corvella-split --count-lines FILE...\n"
                           "\n"
                           "Splits mailing lists, one address per line, into numbered list files of at most\n"
                           "COUNT lines each (PREFIX0000001.txt, PREFIX0000002.txt, ...) in DIR, every line\n"
                           "ending in CR LF. The FILEs are split in the order given; numbering runs on from\n"
                           "one file to the next. A FILE of - is standard input (at most once).\n"
                           "\n"
                           "  -d, --dest DIR       folder for the list files (must exist)\n"
                           "  -p, --prefix TEXT    start of every list file name (default \"email1-\"),\n"
                           "                       without /, \\ or :\n"
                           "  -n, --count TEXT     lines per list file (default \"10000\"); also $hex, 0xhex\n"
                           "      --count-lines    print each FILE's line count, a tab and its path\n"
                           "  -h, --help           show this help\n"
                           "      --version        show the program's version\n"
                           "\n"
                           "SIGINT (Ctrl-C), SIGTERM and SIGHUP cancel the work; list files finished so far stay.\n"
                           "A FILE that is a folder is refused.\n"
                           "\n"
                           "Exit status: 0 success, 1 an error (its message on standard error), 2 a usage error,\n"
                           "128 + the signal's number when a signal cancelled the work (130 for Ctrl-C).\n";

namespace {

// Links an option's two spellings to the CommandLine member it fills, so a new option with a value
// needs only a row in kValueOptions.
struct ValueOption
{
    const char* shortName;
    const char* longName;
    std::string CommandLine::*field;
};

const ValueOption kValueOptions[] = {
    {"-d", "--dest", &CommandLine::destination},
    {"-p", "--prefix", &CommandLine::prefix},
    {"-n", "--count", &CommandLine::countText},
};

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& problem)
{
    CommandLine line;
    bool hasDestination = false;
    bool hasSplitOption = false;
    bool countLines = false;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // These are all FILEs: everything after --, an empty argument, any word not starting with
        // -, and a lone - for standard input.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == kStandardInput) {
            line.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Returns before later arguments are read. So --help --bogus shows the help, while --bogus
        // --help has already failed as an unknown option.
        if (argument == "--help" || argument == "-h") {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        if (argument == "--version") {
            line.mode = CommandLine::Mode::Version;
            return line;
        }
        if (argument == "--count-lines") {
            countLines = true;
            continue;
        }
        const ValueOption* option = nullptr;
        std::string value;
        bool hasValue = false;
        // Accepts -d DIR, --dest DIR and --dest=DIR. A short name with = (such as -d=x) matches
        // nothing and is reported as an unknown option.
        for (const ValueOption& candidate : kValueOptions) {
            const std::string longName = candidate.longName;
            if (argument == candidate.shortName || argument == longName) {
                option = &candidate;
            } else if (argument.starts_with(longName + "=")) {
                option = &candidate;
                value = argument.substr(longName.size() + 1);
                hasValue = true;
            }
        }
        if (!option) {
            problem = "unknown option " + argument;
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: --prefix -x sets the prefix to
        // -x, and --dest -- takes -- as the folder.
        if (!hasValue) {
            if (at + 1 == arguments.size()) {
                problem = "option " + argument + " needs a value";
                return std::nullopt;
            }
            value = arguments[++at];
        }
        // An option given twice keeps its last value.
        line.*(option->field) = value;
        // Every value option counts, --prefix and --count included, so each of them conflicts with
        // --count-lines.
        hasSplitOption = true;
        hasDestination = hasDestination || option->field == &CommandLine::destination;
    }

    if (countLines && hasSplitOption) {
        problem = "--count-lines takes no other options";
        return std::nullopt;
    }
    try {
        // Checked in every mode. In count mode the prefix is always the default, because a given
        // prefix has already failed the check above.
        refusePrefixThatHoldsAPath(line.prefix);
    } catch (const SplitRefusedError& refusal) {
        problem = refusal.what();
        return std::nullopt;
    }
    if (!countLines && !hasDestination) {
        problem = "--dest is missing";
        return std::nullopt;
    }
    if (line.files.empty()) {
        problem = "no FILE given";
        return std::nullopt;
    }
    // Standard input can be read only once.
    if (std::count(line.files.begin(), line.files.end(), kStandardInput) > 1) {
        problem = "standard input (-) given more than once";
        return std::nullopt;
    }
    // The mode is Split unless --count-lines came; Help and Version have already returned.
    line.mode = countLines ? CommandLine::Mode::CountLines : CommandLine::Mode::Split;
    return line;
}

} // namespace corvella::cli
