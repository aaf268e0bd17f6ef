/*
 * Copies argv past the program's name, bytes unchanged.
 */
#include "platform/system/ProgramArguments.h"

#include <algorithm>

namespace corvella::platform {

std::vector<std::string> programArguments(int argc, char** argv)
{
    // An argc of 0 gives an empty list.
    return {argv + std::min(argc, 1), argv + argc};
}

} // namespace corvella::platform
