#pragma once

namespace corvella::platform {

// Marks, for as long as it lives, a read of `file` that may wait for input (a pipe, the console), so that Ctrl+C
// cancels it: a waiting ReadFile notices nothing else, and only a cancel of the file's own I/O ends it under Wine as
// well as on Windows.
class CancellableRead
{
public:
    explicit CancellableRead(void* file);
    ~CancellableRead();
    CancellableRead(const CancellableRead&) = delete;
    CancellableRead& operator=(const CancellableRead&) = delete;
};

// Whether Ctrl+C ended a read that returned nothing or was aborted. The console ends a waiting read itself when Ctrl+C
// is pressed, and runs the handler that notes it only afterwards, on a thread of its own: this waits a moment for it.
bool interruptEndedRead();

} // namespace corvella::platform
