#pragma once

#include <optional>
#include <string>

namespace corvella::platform {

// A folder only this user can write, for files the program runs: $XDG_RUNTIME_DIR when set, otherwise a folder
// of this user's own in the system's temporary folder, made with mode 0700. A folder that is a link, belongs to
// someone else or lets others write is never used. Nothing when no such folder can be had. The path ends without
// a separator.
std::optional<std::string> privateRuntimeFolder();

} // namespace corvella::platform
