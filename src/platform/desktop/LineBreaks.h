#pragma once

#include <QString>

namespace corvella::platform {

// Texts written for Windows break lines with CR as well as CR LF; Qt's labels and message boxes break only at LF
// and show a lone CR as a blank.
inline QString withLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace corvella::platform
