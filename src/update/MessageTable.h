#pragma once

#include "update/UpdateMessages.h"

namespace corvella {

// The update check's texts in UTF-8: one row per language, in the order of TauAutoUpgraderLanguage from wlEnglish,
// one column per message index. "\r" and "\n" are the line breaks the message boxes show.
extern const char* const kMessageTable[kLanguageCount][kMessageCount];

} // namespace corvella
