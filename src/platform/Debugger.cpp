/*
 * A fixed test answer, while one is set, overrides the system's check; nullopt returns to
 * isPresentBySystem.
 */
#include "platform/Debugger.h"

namespace corvella::platform {

namespace {
std::optional<bool> fixedAnswer;
}

bool Debugger::isPresent()
{
    return fixedAnswer ? *fixedAnswer : isPresentBySystem();
}

void Debugger::setPresentForTesting(std::optional<bool> present)
{
    fixedAnswer = present;
}

} // namespace corvella::platform
