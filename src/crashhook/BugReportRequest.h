#pragma once

#include "platform/desktop/CrashReporter.h"

#include <cstdint>

namespace corvella {

using platform::TEurekaExceptionRecord;
using platform::TEurekaModuleOptions;

// The crash reporter's exception-action handler: before a report goes out by e-mail, it asks the user for an e-mail
// address the maker can answer to, and rewrites subject and message to name the product, its version and that
// address. Every other action passes untouched. It leaves `execute` alone: the report always goes out.
void BugReportRequest(TEurekaExceptionRecord& record, std::uint8_t action, bool& execute);

} // namespace corvella
