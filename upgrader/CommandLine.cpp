/*
 * Holds the upgrader's usage text and splits the restart text into the words that become the
 * restarted program's arguments.
 */
#include "upgrader/CommandLine.h"

#include <algorithm>

namespace corvella::upgrader {

const char* const kUsage =
    "Usage: corvella-upgrader TARGET +RESTARTTEXTDIGIT\n"
    "\n"
    "Reads the update's manifest, found beside this program as corvella-upgrader.manifest, and waits until the\n"
    "program process it names has ended. Then it puts each file NAME of the manifest in its place from NAME.uTMP in\n"
    "TARGET's folder, all of them or none: every one must have the manifest's size and SHA-256 first. No other file\n"
    "is touched. From the moment it has read the manifest its journal .corvella-upgrader.journal in TARGET's folder\n"
    "lists the waiting files and, while they take their places, what is changed: an update an earlier run could not\n"
    "end is finished or undone first, its verified waiting files and its backups NAME.uBAK removed. What became of\n"
    "the update is left in corvella-upgrader.outcome for the program.\n"
    "  DIGIT 0  starts TARGET again, with the words of RESTARTTEXT as its arguments, whether or not the update\n"
    "           went in.\n"
    "  DIGIT 1  TARGET is a downloaded setup program: it is started under its name without .uTMP, with those\n"
    "           arguments, waited for and deleted.\n"
    "The arguments are read joined by blanks; TARGET is the text before the last \" +\".\n"
    "\n"
    "CORVELLA_UPGRADER_WAIT_MS in the environment sets how long to wait for the program to end, in milliseconds\n"
    "(default 120000, at most 86400000).\n"
    "\n"
    "Exit status: 0 success, 1 an error (its message on standard error), 2 a usage error, 3 the program was still\n"
    "running when the wait ended (nothing replaced, nothing started).\n";

std::vector<std::string> splitRestartText(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // The loop runs while start <= size so that the stretch after the last blank is also taken.
    // Leading, trailing or repeated blanks give empty stretches and no word. Tracing "  -a  b "
    // (size 8): starts 0 and 1 give nothing, start 2 ends at 4 giving "-a", start 5 gives nothing,
    // start 6 ends at 7 giving "b", start 8 gives nothing, and start 9 ends the loop.
    while (start <= text.size()) {
        // npos is the largest size_t, so min clamps it to the text's size. Then end + 1 passes the
        // size and the loop stops. Empty text gives no words.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace corvella::upgrader
