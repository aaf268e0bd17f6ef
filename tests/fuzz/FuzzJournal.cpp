// The journal through which an update cut short is finished, undone or cleared away: any text gives a journal or
// nothing, every file it names stays inside the folder, and the text written for a journal reads back as that journal,
// but for the folder that only the earlier format, kept beside the upgrader, named.
#include "FuzzCheck.h"
#include "upgrader/Journal.h"

#include <cstdint>

using namespace corvella::upgrader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Journal> journal = parseJournal(text);
    if (!journal)
        return 0;
    for (const JournalEntry& entry : journal->files)
        FUZZ_CHECK(isUpdateFileName(entry.file.name));
    for (const std::string& name : journal->leftovers)
        FUZZ_CHECK(isUpdateFileName(name));
    journal->folder.clear();
    FUZZ_CHECK(parseJournal(journalText(*journal)) == journal);
    return 0;
}
