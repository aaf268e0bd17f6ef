#include "upgrader/CommandLine.h"
#include "upgrader/Launch.h"
#include "upgrader/Manifest.h"
#include "upgrader/Replacement.h"
#include "upgrader/Report.h"
#include "upgrader/TargetWait.h"
#include "upgrader/UpgradeContract.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace corvella::upgrader;

namespace {

// It was downloaded for the owner's eyes only; the owner must now be able to run it.
bool makeOwnerExecutable(const std::string& path)
{
    struct stat info;
    if (::fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fchmodat(AT_FDCWD, path.c_str(), (info.st_mode & 07777) | S_IXUSR, AT_SYMLINK_NOFOLLOW) != 0) {
        report(withSystemError("cannot make " + path + " executable", errno));
        return false;
    }
    return true;
}

// The setup runs under its final name (the target without .uTMP) and only when it was put there: whatever else
// has that name is not the setup. Once in place it is deleted whether or not it could be run.
bool runSetup(const std::string& target, const Replacement& replacement, const std::vector<std::string>& arguments)
{
    std::string setup = target;
    if (isWaitingName(fileNameOf(target))) {
        setup.resize(target.size() - kWaitingSuffix.size());
        if (std::find(replacement.placedNames.begin(), replacement.placedNames.end(), fileNameOf(setup)) ==
            replacement.placedNames.end()) {
            report("the setup " + target + " was not put in place and is not started");
            return false;
        }
    }
    bool ran = false;
    if (makeOwnerExecutable(setup)) {
        const auto process = startProgram(setup, arguments);
        ran = process && waitForProgram(*process, setup);
    }
    if (::unlink(setup.c_str()) != 0) {
        report(withSystemError("cannot delete " + setup, errno));
        return false;
    }
    return ran;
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

    // Without a target that has ended, nothing shows that the files beside it belong to a program that has let go of
    // them, and there is nothing to start.
    switch (waitUntilWritable(request->target, *limit)) {
    case TargetState::Free:
        break;
    case TargetState::Refused:
        return 1;
    case TargetState::StillRunning:
        report(request->target + " was still running after " + std::to_string(limit->count()) +
               " ms; nothing was replaced or started");
        return 3;
    }

    bool manifestRead = true;
    std::vector<ManifestEntry> entries = takeManifest(ownManifestPath(), manifestRead);
    const bool selfUpgrade = request->method == Request::Method::SelfUpgrade;
    Replacement replacement = replaceWaitingFiles(folderOf(request->target), std::move(entries),
                                                  selfUpgrade ? fileNameOf(request->target) : "");
    replacement.complete = replacement.complete && manifestRead;
    const std::vector<std::string> arguments = splitRestartText(request->restartText);
    // The program is started again even when some of its files could not be replaced: the old version is better than
    // none.
    const bool started = selfUpgrade ? startProgram(request->target, arguments).has_value()
                                     : runSetup(request->target, replacement, arguments);
    return replacement.complete && started ? 0 : 1;
}
