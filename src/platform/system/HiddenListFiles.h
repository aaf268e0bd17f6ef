#pragma once

#include <cstdint>
#include <string>

namespace corvella::platform {

// The name of the hidden file a list file is written to before it takes its final name:
// ".corvella-<process>-<seed>-<serial>.tmp". The process id tells whose file it is; the seed, drawn once per process,
// and the serial keep apart the files of processes that had the same id and the files of one process.
std::string hiddenListFileName(std::uint64_t process, std::uint64_t seed, std::uint64_t serial);

// Removes from `folder` the hidden list files whose process no longer runs (it was killed, or the power failed):
// nobody will finish or remove them. Files of running processes and every other file stay; a folder that cannot be
// listed has nothing to remove.
void removeAbandonedListFiles(const std::string& folder);

} // namespace corvella::platform
