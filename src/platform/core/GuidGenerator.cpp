/*
 * Makes GUIDs through GuidGenerator::instance(), so a replaced generator controls them. A null
 * result is raised as an error, and NewGuidString formats the GUID in upper case.
 */
#include "platform/core/GuidGenerator.h"

#include <stdexcept>

namespace corvella::platform {

QUuid GuidGenerator::generate()
{
    // createUuid makes a random version 4 UUID.
    return QUuid::createUuid();
}

QUuid newGuid()
{
    const QUuid guid = GuidGenerator::instance().generate();
    if (guid.isNull())
        throw std::runtime_error("The system could not make a new GUID.");
    return guid;
}

std::string NewGuidString(bool withBraces)
{
    const QUuid::StringFormat format = withBraces ? QUuid::WithBraces : QUuid::WithoutBraces;
    // With braces the result has 38 characters, and without them 36; toUpper turns the hexadecimal
    // digits a to f into A to F.
    return newGuid().toString(format).toUpper().toStdString();
}

} // namespace corvella::platform
