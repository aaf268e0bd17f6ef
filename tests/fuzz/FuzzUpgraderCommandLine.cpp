// The upgrader's command line: any arguments give a request or a usage error with its reason, and the arguments the
// program would write for a request read back as that request.
#include "Arguments.h"
#include "FuzzCheck.h"
#include "contract/UpgradeContract.h"

#include <cstdint>

using namespace corvella::upgrader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    const std::optional<Request> request = parseUpgraderArguments(argumentsOf(data, size), problem);
    if (!request) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    const std::optional<Request> again = parseUpgraderArguments(upgraderArguments(*request), problem);
    FUZZ_CHECK(again && again->target == request->target && again->restartText == request->restartText &&
               again->method == request->method);
    return 0;
}
