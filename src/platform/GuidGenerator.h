#pragma once

#include <QUuid>

#include <functional>

namespace corvella::platform {

// A new GUID from the system's generator. Raises std::runtime_error when the generator fails.
QUuid newGuid();

// Test seam: another generator, or an empty function for the system's.
void setGuidGeneratorForTesting(std::function<QUuid()> generator);

} // namespace corvella::platform
