// The version record reader on arbitrary ELF-like files: it reads what it finds or nothing, and never reads outside
// the file's bytes.
#include "FuzzCheck.h"
#include "TempFolder.h"
#include "platform/system/VersionRecord.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFolder folder;
    const std::filesystem::path program = folder.path() / "program";
    writeFile(program, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto record = corvella::platform::readVersionRecord(program.string());
    // The record's 52 bytes stand in the file.
    FUZZ_CHECK(!record || size >= corvella::platform::kFixedFileInfoSize);
    return 0;
}
