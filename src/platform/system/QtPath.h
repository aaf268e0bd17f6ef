#pragma once

// The one bridge between Qt's paths and the byte paths of this library, for its callers that use Qt; the library
// itself compiles without Qt, and a caller without Qt never includes this header. A path crosses as the exact bytes
// the system knows it by, so a name that is not valid UTF-8 still names the same file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace corvella::platform {

inline std::string systemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString qtPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace corvella::platform
