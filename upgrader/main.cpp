#include "contract/UpgradeContract.h"
#include "platform/system/FileSystem.h"
#include "platform/system/FolderFiles.h"
#include "platform/system/Process.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/StartedProgram.h"
#include "upgrader/CommandLine.h"
#include "upgrader/Manifest.h"
#include "upgrader/Replacement.h"
#include "upgrader/Report.h"
#include "upgrader/WaitLimit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using namespace corvella;
using namespace corvella::upgrader;

namespace {

// The setup runs under its final name (the target without .uTMP) and only when the update put it there: whatever else
// has that name is not the setup. Once in place it is deleted whether or not it could be run.
platform::Result<> runSetup(const std::string& setup, const std::vector<std::string>& arguments)
{
    const std::string name = platform::fileNamePart(setup);
    const platform::Result<platform::FolderFiles> folder = platform::FolderFiles::open(platform::directoryPart(setup));
    if (!folder)
        return platform::Result<>::failure(folder.reason());
    // It was downloaded for the owner's eyes only; the owner must now be able to run it.
    platform::Result<> ran = folder->makeRunnableByOwner(name);
    if (!ran) {
        ran = platform::Result<>::failure("it cannot be made executable: " + ran.reason());
    } else {
        platform::Result<platform::StartedProgram> program = platform::StartedProgram::start(setup, arguments);
        ran = program ? program->waitForSuccess() : platform::Result<>::failure(program.reason());
    }
    if (const platform::Result<> deleted = folder->remove(name); !deleted && ran)
        ran = platform::Result<>::failure("it cannot be deleted: " + deleted.reason());
    return ran;
}

// The setup that a target names: the target without .uTMP when it is a file of the update, the target itself
// otherwise. Nothing when the target is a waiting file that is none of the update's.
std::optional<std::string> setupOf(const std::string& target, const std::vector<ManifestEntry>& files)
{
    if (!isWaitingName(platform::fileNamePart(target)))
        return target;
    const std::string setup = target.substr(0, target.size() - kWaitingSuffix.size());
    const bool ofTheUpdate = std::any_of(files.begin(), files.end(), [&setup](const ManifestEntry& file) {
        return file.name == platform::fileNamePart(setup);
    });
    return ofTheUpdate ? std::optional(setup) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    std::string problem;
    const auto request = parseUpgraderArguments(platform::programArguments(argc, argv), problem);
    if (!request) {
        report(problem);
        platform::writeText(stderr, std::string("\n") + kUsage);
        return 2;
    }
    const char* limitText = std::getenv(kWaitLimitVariable);
    const auto limit = limitText ? parseWaitLimit(limitText) : kDefaultWaitLimit;
    if (!limit) {
        report(std::string(kWaitLimitVariable) + " is \"" + limitText + "\", not a number of milliseconds up to " +
               std::to_string(kLongestWaitLimit.count()));
        return 2;
    }

    // An update that an earlier run could not end is ended first: the folder never keeps two versions mixed.
    const std::string ownPlace = ownFolder();
    const std::string outcomePath = platform::pathInFolder(ownPlace, std::string(kOutcomeName));
    const std::string folder = platform::directoryPart(request->target);
    const Recovery recovery = recoverReplacements(folder, ownPlace);

    const bool selfUpgrade = request->method == Request::Method::SelfUpgrade;
    Failure failure;
    const std::string manifestPath = platform::pathInFolder(ownPlace, std::string(kManifestName));
    const std::optional<Manifest> manifest = readManifest(manifestPath, failure);
    // Another copy of the program may have taken the same update: its upgrader ends first, and what it could not end
    // is ended before this update begins.
    if (const std::optional<platform::ProcessIdentity> other = manifest ? upgraderUnderWay(folder) : std::nullopt) {
        report("waits for the upgrader of another copy of the program (process " + std::to_string(other->id) +
               ") to end");
        if (platform::waitForEnd(*other, *limit))
            std::ignore = recoverReplacements(folder, ownPlace);
    }
    // From here until they are in place the waiting files are the journal's, which outlives this run; only then is the
    // manifest, which names them too, let go.
    const std::optional<Journal> journal =
        manifest ? recordWaitingFiles(folder, manifest->files, failure) : std::nullopt;
    removeManifest(manifestPath);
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
        discardWaitingFiles(folder, manifest->files, journal);
        leaveOutcome(outcomePath,
                     {Outcome::Kind::ProgramStillRunning, {}, {}, std::uint64_t((limit->count() + 999) / 1000)});
        return 3;
    } else if (!journal) {
        // The journal there is another upgrader's, or an earlier update's that could not be ended: it stays as it is.
        // Another upgrader still at work may need the same waiting files, of the same update.
        if (!upgraderUnderWay(folder))
            discardWaitingFiles(folder, manifest->files, std::nullopt);
        outcome = {Outcome::Kind::FileNotInstalled, failure.file, failure.reason};
    } else if (const std::optional<Failure> failed = installFiles(
                   folder, manifest->files, selfUpgrade ? platform::fileNamePart(request->target) : "", *journal)) {
        outcome = {Outcome::Kind::FileNotInstalled, failed->file, failed->reason};
    }

    const std::vector<std::string> arguments = splitRestartText(request->restartText);
    if (!selfUpgrade && outcome.kind == Outcome::Kind::Installed) {
        // An earlier replacement ended without a manifest of this run's: nothing shows the target is the update's.
        const std::optional<std::string> setup = manifest ? setupOf(request->target, manifest->files) : std::nullopt;
        const platform::Result<> ran =
            setup ? runSetup(*setup, arguments)
                  : platform::Result<>::failure(manifest ? "it is not a file of the update"
                                                         : "no manifest names it a file of the update");
        if (!ran) {
            outcome = {Outcome::Kind::SetupNotRun, setup.value_or(request->target), ran.reason()};
            report("cannot run the setup " + outcome.file + ": " + ran.reason());
        }
    }
    leaveOutcome(outcomePath, outcome);
    // The program is started again whatever became of the update: the old version is better than none. It finds the
    // outcome at its start.
    if (selfUpgrade) {
        if (const platform::Result<platform::StartedProgram> restarted =
                platform::StartedProgram::start(request->target, arguments);
            !restarted) {
            report("cannot start " + request->target + ": " + restarted.reason());
            return 1;
        }
    }
    return outcome.kind == Outcome::Kind::Installed ? 0 : 1;
}
