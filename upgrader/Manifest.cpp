#include "upgrader/Manifest.h"

#include "upgrader/Replacement.h"
#include "upgrader/Report.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace corvella::upgrader {

std::string ownManifestPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string program = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    return folderOf(program) + '/' + std::string(kManifestName);
}

std::vector<ManifestEntry> takeManifest(const std::string& path, bool& complete)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report(withSystemError("cannot read the update's manifest " + path, errno));
        complete = false;
        return {};
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.close();
    if (::unlink(path.c_str()) != 0)
        report(withSystemError("cannot remove the update's manifest " + path, errno));
    std::string problem;
    std::optional<std::vector<ManifestEntry>> entries = parseManifest(text, problem);
    if (!entries) {
        report(path + ": " + problem);
        complete = false;
        return {};
    }
    return std::move(*entries);
}

} // namespace corvella::upgrader
