/*
 * GUIDs come from the test generator when one is set, otherwise from QUuid::createUuid; a null
 * result from either raises an error.
 */
#include "platform/GuidGenerator.h"

#include <stdexcept>

namespace corvella::platform {

namespace {
std::function<QUuid()> testGenerator;
}

QUuid newGuid()
{
    const QUuid guid = testGenerator ? testGenerator() : QUuid::createUuid();
    if (guid.isNull())
        throw std::runtime_error("The system could not make a new GUID.");
    return guid;
}

void setGuidGeneratorForTesting(std::function<QUuid()> generator)
{
    testGenerator = std::move(generator);
}

} // namespace corvella::platform
