// The journal through which a replacement cut short is finished or undone: any text gives a journal or nothing, every
// file it names stays inside the folder, and the text written for a journal reads back as that journal.
#include "FuzzCheck.h"
#include "upgrader/Journal.h"

#include <cstdint>

using namespace corvella::upgrader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Journal> journal = parseJournal(text);
    if (!journal)
        return 0;
    for (const JournalEntry& entry : journal->files)
        FUZZ_CHECK(isUpdateFileName(entry.file.name));
    const std::optional<std::string> written = journalText(*journal);
    FUZZ_CHECK(written && parseJournal(*written) == journal);
    return 0;
}
