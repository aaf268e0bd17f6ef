/*
 * Reports at start-up what the last update came to and puts it in words for the user.
 * takeUpgradeOutcome first lets upgrader::recoverReplacements finish or undo a replacement that
 * was cut short, then takes the stored outcome text and parses it. outcomeMessage turns an Outcome
 * into an update text in the selected language, and isFailure tells whether it counts as an error.
 */
#include "update/UpgradeOutcome.h"

#include "platform/system/PrivateFolder.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/QtPath.h"
#include "update/UpdateMessages.h"
#include "upgrader/Replacement.h"

namespace corvella {

namespace {

// Far more than an outcome ever holds.
constexpr std::size_t kLongestOutcome = 64 * 1024;

} // namespace

std::optional<upgrader::Outcome> takeUpgradeOutcome()
{
    // The journal lies among the program's files, which a logout or a reboot leaves, unlike the runtime folder.
    const platform::Result<std::string> runtime = platform::privateRuntimeFolder();
    // Recovery runs even when the runtime folder is unknown; it then gets an empty folder name.
    const upgrader::Recovery recovery =
        upgrader::recoverReplacements(platform::programFolder(), runtime ? *runtime : std::string());
    // The stored outcome is taken before the Undone test, so it is consumed even when an undone
    // replacement becomes the news instead; reading stops at kLongestOutcome bytes.
    const std::optional<std::string> text =
        runtime ? platform::takePrivateFile(std::string(upgrader::kOutcomeName), kLongestOutcome) : std::nullopt;
    if (recovery == upgrader::Recovery::Undone)
        return upgrader::Outcome{upgrader::Outcome::Kind::Undone, {}, {}, 0};
    return text ? upgrader::parseOutcome(*text) : std::nullopt;
}

QString outcomeMessage(const upgrader::Outcome& outcome)
{
    using Kind = upgrader::Outcome::Kind;
    const QString file = platform::qtPath(outcome.file);
    const QString reason = QString::fromUtf8(outcome.reason);
    switch (outcome.kind) {
    case Kind::Installed:
        return LoadMsg(msgUpdateInstalled);
    case Kind::ProgramStillRunning:
        // The cast selects MessageArgument's long long constructor, the whole-number kind.
        return FmtLoadMsg(msgProgramStillRunning, {(long long)outcome.waitedSeconds});
    case Kind::FileNotInstalled:
        return FmtLoadMsg(msgFileNotInstalled, {file, reason});
    case Kind::SetupNotRun:
        return FmtLoadMsg(msgSetupNotRun, {file, reason});
    case Kind::Undone:
        return LoadMsg(msgUpdateUndone);
    }
    // Reached only for a kind value outside the enumerators; the text is then empty.
    return {};
}

bool isFailure(const upgrader::Outcome& outcome)
{
    // Every kind except Installed counts as a failure, including Undone and ProgramStillRunning.
    return outcome.kind != upgrader::Outcome::Kind::Installed;
}

} // namespace corvella
