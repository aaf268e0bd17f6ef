#pragma once

#include <optional>
#include <string>

namespace corvella::platform {

// Where files the program runs are put: $XDG_RUNTIME_DIR when set, otherwise a folder of this user's own in the
// system's temporary folder. The path ends without a separator.
std::string runtimeFolderPath();

// runtimeFolderPath() once it is a folder only this user can write, made with mode 0700 when missing. A folder that
// is a link, belongs to someone else or lets others write is never used: then nothing.
std::optional<std::string> privateRuntimeFolder();

} // namespace corvella::platform
