// The manifest the upgrader reads: any text gives a manifest or a reason, every file it names stays inside the folder,
// and the text written for a manifest reads back as that manifest.
#include "FuzzCheck.h"
#include "contract/UpgradeContract.h"

#include <cstdint>

using namespace corvella::upgrader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<Manifest> manifest = parseManifest(text, problem);
    if (!manifest) {
        FUZZ_CHECK(!problem.empty());
    } else {
        for (const ManifestEntry& entry : manifest->files)
            FUZZ_CHECK(isUpdateFileName(entry.name));
        FUZZ_CHECK(parseManifest(manifestText(*manifest), problem) == manifest);
    }
    if (const auto entry = parseEntryLine(text))
        FUZZ_CHECK(parseEntryLine(entryLine(*entry)) == entry);
    if (const auto number = parseDecimal(text))
        FUZZ_CHECK(std::to_string(*number) == text);
    return 0;
}
