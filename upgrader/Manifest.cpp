/*
 * Reads the update's manifest, removes it once the run is over and leaves the outcome for the
 * program's next start. Each function opens the folder part of its path with FolderFiles and works
 * on the file name inside it. Failures are reported, and only readManifest returns one to its
 * caller.
 */
#include "upgrader/Manifest.h"

#include "platform/system/FileSystem.h"
#include "platform/system/FolderFiles.h"
#include "platform/system/ProgramFile.h"
#include "upgrader/Report.h"

namespace corvella::upgrader {

namespace {

// Far beyond the manifest of any update, which names a few files.
constexpr std::size_t kLongestManifest = 16 * 1024 * 1024;

} // namespace

std::string ownFolder()
{
    return platform::directoryPart(platform::programFilePath());
}

std::optional<Manifest> readManifest(const std::string& path, Failure& failure)
{
    // Set before any step, so each reason given later, from reading or from parsing, points at the
    // manifest's path.
    failure.file = path;
    const std::string name = platform::fileNamePart(path);
    const platform::Result<platform::FolderFiles> folder = platform::FolderFiles::open(platform::directoryPart(path));
    // Each failed step becomes a failed result carrying the first reason, so the single check
    // below covers opening the folder, opening the file and reading it.
    const platform::Result<platform::FolderFile> file =
        folder ? folder->openForReading(name) : platform::Result<platform::FolderFile>::failure(folder.reason());
    const platform::Result<std::string> text =
        file ? platform::readFromStart(*file, kLongestManifest) : platform::Result<std::string>::failure(file.reason());
    if (!text) {
        failure.reason = text.reason();
        report("cannot read the update's manifest " + path + ": " + failure.reason);
        return std::nullopt;
    }
    // parseManifest puts its reason into failure.reason, and its result is passed on unchanged.
    std::optional<Manifest> manifest = parseManifest(*text, failure.reason);
    if (!manifest)
        report(path + ": " + failure.reason);
    return manifest;
}

void removeManifest(const std::string& path)
{
    const platform::Result<platform::FolderFiles> folder = platform::FolderFiles::open(platform::directoryPart(path));
    const std::string name = platform::fileNamePart(path);
    // A folder that cannot be opened held no manifest to read either, which was told then.
    if (!folder)
        return;
    // A manifest already gone is not reported. When the lookup itself fails, the removal is still
    // tried, and any failure of it is reported.
    if (const platform::Result<std::optional<platform::FolderEntry>> there = folder->entry(name); there && !*there)
        return;
    if (const platform::Result<> removed = folder->remove(name); !removed)
        report("cannot remove the update's manifest " + path + ": " + removed.reason());
}

void leaveOutcome(const std::string& path, const Outcome& outcome)
{
    const platform::Result<platform::FolderFiles> folder = platform::FolderFiles::open(platform::directoryPart(path));
    // A folder that cannot be opened is reported in the same way as a failed write.
    const platform::Result<> written = folder ? folder->writeFile(platform::fileNamePart(path), outcomeText(outcome))
                                              : platform::Result<>::failure(folder.reason());
    if (!written)
        report("cannot leave the outcome in " + path + ": " + written.reason());
}

} // namespace corvella::upgrader
