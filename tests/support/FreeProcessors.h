#pragma once

#include "platform/system/Processors.h"

// Stands in for the processors free for work, so that a test takes the path of work it wants.
class FreeProcessors final : public corvella::platform::Processors
{
public:
    explicit FreeProcessors(unsigned count) : m_count(count) {}
    unsigned freeForWork() const override { return m_count; }

private:
    const unsigned m_count;
};

// Runs `run` twice: with two processors free for the work, and with one, as on a busy or one-core machine. Returns
// the sum of what the runs return (the failures of a test run).
template <class Run> int withTwoAndOneFreeProcessors(Run&& run)
{
    int failures = 0;
    for (const unsigned free : {2U, 1U}) {
        FreeProcessors processors(free);
        const corvella::platform::Processors::Override freeProcessors(processors);
        failures += run();
    }
    return failures;
}
