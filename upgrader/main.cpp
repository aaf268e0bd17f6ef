#include "platform/system/ProcessIdentity.h"
#include "upgrader/CommandLine.h"
#include "upgrader/Launch.h"
#include "upgrader/Manifest.h"
#include "upgrader/Replacement.h"
#include "upgrader/Report.h"
#include "upgrader/UpgradeContract.h"
#include "upgrader/WaitLimit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace corvella;
using namespace corvella::upgrader;

namespace {

// It was downloaded for the owner's eyes only; the owner must now be able to run it.
bool makeOwnerExecutable(const std::string& path, std::string& problem)
{
    struct stat info;
    if (::fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fchmodat(AT_FDCWD, path.c_str(), (info.st_mode & 07777) | S_IXUSR, AT_SYMLINK_NOFOLLOW) != 0) {
        problem = withSystemError("it cannot be made executable", errno);
        return false;
    }
    return true;
}

// The setup runs under its final name (the target without .uTMP) and only when the update put it there: whatever else
// has that name is not the setup. Once in place it is deleted whether or not it could be run.
bool runSetup(const std::string& setup, const std::vector<std::string>& arguments, std::string& problem)
{
    bool ran = makeOwnerExecutable(setup, problem);
    if (ran) {
        const auto process = startProgram(setup, arguments, problem);
        ran = process && waitForProgram(*process, problem);
    }
    if (::unlink(setup.c_str()) != 0 && ran) {
        problem = withSystemError("it cannot be deleted", errno);
        ran = false;
    }
    return ran;
}

// The setup that a target names: the target without .uTMP when it is a file of the update, the target itself
// otherwise. Nothing when the target is a waiting file that is none of the update's.
std::optional<std::string> setupOf(const std::string& target, const std::vector<ManifestEntry>& files)
{
    if (!isWaitingName(fileNameOf(target)))
        return target;
    const std::string setup = target.substr(0, target.size() - kWaitingSuffix.size());
    const bool ofTheUpdate = std::any_of(
        files.begin(), files.end(), [&setup](const ManifestEntry& file) { return file.name == fileNameOf(setup); });
    return ofTheUpdate ? std::optional(setup) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    std::string problem;
    const auto request = parseUpgraderArguments({argv + 1, argv + argc}, problem);
    if (!request) {
        report(problem);
        std::fprintf(stderr, "\n%s", kUsage);
        return 2;
    }
    const char* limitText = std::getenv(kWaitLimitVariable);
    const auto limit = limitText ? parseWaitLimit(limitText) : kDefaultWaitLimit;
    if (!limit) {
        report(std::string(kWaitLimitVariable) + " is \"" + limitText + "\", not a number of milliseconds up to " +
               std::to_string(kLongestWaitLimit.count()));
        return 2;
    }

    // A replacement that an earlier run could not end is ended first: the folder never keeps two versions mixed.
    const std::string ownPlace = ownFolder();
    const std::string journalPath = ownPlace + '/' + std::string(kJournalName);
    const std::string outcomePath = ownPlace + '/' + std::string(kOutcomeName);
    const Recovery recovery = recoverReplacement(journalPath);

    const bool selfUpgrade = request->method == Request::Method::SelfUpgrade;
    const std::string folder = folderOf(request->target);
    Failure failure;
    const std::optional<Manifest> manifest = takeManifest(ownPlace + '/' + std::string(kManifestName), failure);
    Outcome outcome;
    if (!manifest) {
        // Without the manifest nothing shows which files are the update's, nor which process to wait for. A run that
        // ended an earlier replacement has that to tell.
        if (recovery == Recovery::Undone)
            outcome.kind = Outcome::Kind::Undone;
        else if (recovery != Recovery::Finished)
            outcome = {Outcome::Kind::FileNotInstalled, failure.file, failure.reason, 0};
    } else if (!platform::waitForEnd(manifest->program, *limit)) {
        // The program has not let go of its files, and the user still has it: nothing is replaced or started.
        report("the program (process " + std::to_string(manifest->program.id) + ") was still running after " +
               std::to_string(limit->count()) + " ms; nothing was replaced or started");
        discardWaitingFiles(folder, manifest->files);
        leaveOutcome(outcomePath,
                     {Outcome::Kind::ProgramStillRunning, {}, {}, std::uint64_t((limit->count() + 999) / 1000)});
        return 3;
    } else if (const std::optional<Failure> failed =
                   installFiles(folder, manifest->files, selfUpgrade ? fileNameOf(request->target) : "", journalPath)) {
        outcome = {Outcome::Kind::FileNotInstalled, failed->file, failed->reason};
    }

    const std::vector<std::string> arguments = splitRestartText(request->restartText);
    if (!selfUpgrade && outcome.kind == Outcome::Kind::Installed) {
        const std::optional<std::string> setup = setupOf(request->target, manifest->files);
        if (!setup)
            problem = "it is not a file of the update";
        if (!setup || !runSetup(*setup, arguments, problem)) {
            outcome = {Outcome::Kind::SetupNotRun, setup.value_or(request->target), problem};
            report("cannot run the setup " + outcome.file + ": " + problem);
        }
    }
    leaveOutcome(outcomePath, outcome);
    // The program is started again whatever became of the update: the old version is better than none. It finds the
    // outcome at its start.
    if (selfUpgrade && !startProgram(request->target, arguments, problem)) {
        report("cannot start " + request->target + ": " + problem);
        return 1;
    }
    return outcome.kind == Outcome::Kind::Installed ? 0 : 1;
}
