#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvella::platform {

// The name of a hidden file a process works on before it gives it a final name, as a list file or a download:
// ".corvella-<process>-<seed>-<serial>.tmp". The process id tells whose file it is; the seed, drawn once per process,
// and the serial keep apart the files of processes that had the same id and the files of one process.
std::string hiddenWorkFileName(std::uint64_t process, std::uint64_t seed, std::uint64_t serial);
// A name of that form this process has not given before. It is short whatever the final name: a final name near the
// file system's limit must still work.
std::string nextHiddenWorkFileName();
// The process named in a hidden work file's name; nothing when the name is not exactly one of that form.
std::optional<std::uint64_t> hiddenWorkFileProcess(const std::string& name);

// Removes from `folder` the hidden work files whose process no longer runs (it was killed, or the power failed):
// nobody will finish or remove them. Files of running processes and every other file stay; a folder that cannot be
// listed has nothing to remove.
void removeAbandonedWorkFiles(const std::string& folder);

} // namespace corvella::platform
