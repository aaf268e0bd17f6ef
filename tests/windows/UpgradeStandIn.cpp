// Plays the program for the tests of the upgrader under Wine. With "/identity FILE" it is the program that asked for
// the update: it writes its process to FILE as "stand-in ID START" and runs until its standard input ends. Started
// any other way it is the restarted program or the setup: it writes the file that CORVELLA_STAND_IN_MARKER names
// with its own path, the SHA-256 of its own file (which tells the versions apart) and its arguments, one a line, and
// ends with exit status 4 when one of them is "/fail".

#include "contract/UpgradeContract.h"
#include "digest/Sha256.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/ProgramFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Written under a passing name and then renamed, so that the test never reads half of it.
bool writeWhole(const std::string& path, const std::string& text)
{
    const std::string passing = path + ".part";
    {
        std::ofstream file(pathOf(passing), std::ios::binary);
        if (!(file << text))
            return false;
    }
    std::error_code error;
    std::filesystem::rename(pathOf(passing), pathOf(path), error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace corvella;
    const std::vector<std::string> arguments = platform::programArguments(argc, argv);
    if (arguments.size() == 2 && arguments[0] == "/identity") {
        if (!writeWhole(arguments[1], upgrader::processLine(platform::currentProcess(), "stand-in ") + '\n'))
            return 2;
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    const char* marker = std::getenv("CORVELLA_STAND_IN_MARKER");
    const std::string self = platform::programFilePath();
    std::string text = self + '\n' + sha256HexOfFile(self).value_or("unreadable") + '\n';
    for (const std::string& argument : arguments)
        text += argument + '\n';
    if (!marker || !writeWhole(marker, text))
        return 2;
    return std::find(arguments.begin(), arguments.end(), "/fail") != arguments.end() ? 4 : 0;
}
