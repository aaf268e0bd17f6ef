/*
 * Turns a role file into role and value pairs, one per line and in file order, and fails on the
 * first line that has no tab.
 */
#include "corvella-protect/RoleFile.h"

#include <fstream>
#include <stdexcept>

namespace corvella {

std::vector<RoleValue> readRoleFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open " + path);
    std::vector<RoleValue> entries;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": no tab between role and value");
        // Only the first tab splits the line, so a value may hold more tabs. Because the file is
        // read in binary, a CR before the line feed stays at the end of the value.
        entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    // At the end of the file getline sets eof and fail but not bad, so only a real read error gets
    // here.
    if (file.bad())
        throw std::runtime_error("Cannot read " + path);
    return entries;
}

} // namespace corvella
