// The outcome the upgrader leaves for the program: any text gives an outcome or nothing, and the text written for an
// outcome reads back as that outcome (its texts' control characters written as "?").
#include "FuzzCheck.h"
#include "contract/UpgradeContract.h"

#include <cstdint>

using namespace corvella::upgrader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Outcome> outcome = parseOutcome(text)) {
        const std::string written = outcomeText(*outcome);
        const std::optional<Outcome> again = parseOutcome(written);
        FUZZ_CHECK(again && again->kind == outcome->kind && again->waitedSeconds == outcome->waitedSeconds &&
                   outcomeText(*again) == written);
    }
    return 0;
}
