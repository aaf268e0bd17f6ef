#pragma once

#include "platform/system/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvella::platform {

// Where files the program runs are put: $XDG_RUNTIME_DIR when set, otherwise a folder of this user's own in the
// system's temporary folder: corvella-UID, or, when someone else has taken that name, the folder
// privateRuntimeFolder() made in its stead under that name and a random ending. The path ends without a separator.
std::string runtimeFolderPath();

// runtimeFolderPath() once it is a folder only this user can write, made with mode 0700 when missing. A folder that
// is a link, belongs to someone else or lets others write is never used: then the reason.
Result<std::string> privateRuntimeFolder();

// Writes `bytes` as the file `name` in the private runtime folder, for the user alone (and runnable by him when
// `runnable`), in place of what was there and without following a link: its path, or why it cannot be written.
enum class Runnable { no, yes };
Result<std::string> writePrivateFile(const std::string& name, std::string_view bytes, Runnable runnable);
// The bytes of the file `name` in the private runtime folder, up to `limit` of them, which is then removed: nothing
// when there is no such regular file.
std::optional<std::string> takePrivateFile(const std::string& name, std::size_t limit);
// Removes the file `name` from the private runtime folder, if it is there.
void removePrivateFile(const std::string& name);

} // namespace corvella::platform
