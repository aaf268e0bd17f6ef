#include "upgrader/Manifest.h"

#include "upgrader/Report.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace corvella::upgrader {

std::string ownFolder()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return folderOf(length > 0 ? std::string(self, std::size_t(length)) : std::string());
}

std::optional<Manifest> takeManifest(const std::string& path, Failure& failure)
{
    failure.file = path;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        failure.reason = std::strerror(errno);
        report("cannot read the update's manifest " + path + ": " + failure.reason);
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.close();
    if (::unlink(path.c_str()) != 0)
        report(withSystemError("cannot remove the update's manifest " + path, errno));
    std::optional<Manifest> manifest = parseManifest(text, failure.reason);
    if (!manifest)
        report(path + ": " + failure.reason);
    return manifest;
}

void leaveOutcome(const std::string& path, const Outcome& outcome)
{
    const std::string text = outcomeText(outcome);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written = file >= 0 && ::write(file, text.data(), text.size()) == ssize_t(text.size());
    const int error = errno;
    if (file >= 0)
        ::close(file);
    if (!written)
        report(withSystemError("cannot leave the outcome in " + path, error));
}

} // namespace corvella::upgrader
