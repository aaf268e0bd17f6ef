#pragma once

#include <string>

namespace corvella {

// Opens `url` in the user's browser. Method 0 tries the shell, then the browser program, then the URL protocol
// handler, each only when the ones before failed; methods 1, 2 and 3 use that one way only. True when the last way
// tried succeeded. While a debugger is attached nothing opens: it beeps and returns false. An empty url opens
// nothing. Blocks until the system has answered, so callers run it on a worker. Never throws.
bool OpenURL(const std::string& url, int method);

} // namespace corvella
