/*
 * Answers windowsMajorVersion with a test value once one is set, and from the system otherwise.
 */
#include "platform/WindowsVersion.h"

#include <atomic>

namespace corvella::platform {

int systemWindowsMajorVersion();

namespace {

// -1 means no test value is set, so setting -1 works the same as clearing it.
constexpr int kNoTestVersion = -1;
// The value is atomic so that tests and worker threads can set and read it without a lock.
std::atomic<int> testMajor = kNoTestVersion;

} // namespace

int windowsMajorVersion()
{
    const int major = testMajor;
    return major == kNoTestVersion ? systemWindowsMajorVersion() : major;
}

void setWindowsMajorVersionForTest(std::optional<int> major)
{
    testMajor = major.value_or(kNoTestVersion);
}

} // namespace corvella::platform
