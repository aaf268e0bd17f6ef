/*
 * newGuid asks the replaceable generator, whose default makes a random QUuid, and turns a null
 * result into an exception.
 */
#include "platform/desktop/GuidGenerator.h"

#include <stdexcept>

namespace corvella::platform {

QUuid GuidGenerator::generate()
{
    return QUuid::createUuid();
}

QUuid newGuid()
{
    const QUuid guid = GuidGenerator::instance().generate();
    if (guid.isNull())
        throw std::runtime_error("The system could not make a new GUID.");
    return guid;
}

} // namespace corvella::platform
