#pragma once

#include "platform/system/ProcessIdentity.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace corvella::platform {

// Who works on a hidden file: a process, and the system whose processes its identity names (see systemIdentity()).
struct WorkFileWriter
{
    std::uint64_t system = 0;
    ProcessIdentity process;
    bool operator==(const WorkFileWriter&) const = default;
};

// The name of a hidden file a process works on before it gives it a final name, as a list file or a download:
// ".corvella-<system>-<process>-<start>-<serial>.tmp", each a number in base 36 (digits and lower-case letters). The
// writer tells whose file it is wherever the folder is shared from, the serial keeps one process's files apart.
std::string hiddenWorkFileName(const WorkFileWriter& writer, std::uint64_t serial);
// A name of that form this process has not given before. It is short whatever the final name: a final name near the
// file system's limit must still work.
std::string nextHiddenWorkFileName();
// The writer named in a hidden work file's name; nothing when the name is not exactly one of that form.
std::optional<WorkFileWriter> hiddenWorkFileWriter(const std::string& name);

// This process as the writer of its hidden work files.
WorkFileWriter currentWorkFileWriter();

// Whether a hidden work file that nobody has written to for `untouchedFor` is abandoned (its writer was killed, or the
// power failed): nobody will finish or remove it. A writer of this system is asked whether it still runs; a file
// younger than a minute stays all the same. Whether a writer of another system (another machine sharing the folder,
// or this one before a restart) runs cannot be asked: its file goes once it has been left alone for a day.
bool isAbandonedWorkFile(const WorkFileWriter& writer, std::chrono::system_clock::duration untouchedFor);

// Removes from `folder` the hidden work files that are abandoned. Every other file stays; a folder that cannot be
// listed has nothing to remove.
void removeAbandonedWorkFiles(const std::string& folder);

} // namespace corvella::platform
