#include "platform/system/ProgramArguments.h"

namespace corvella::platform {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

} // namespace corvella::platform
