#pragma once

#include "language/Languages.h"

namespace corvella {

// The whole program in one language: its own texts, Qt's own (standard buttons, file dialogs, context menus) and the
// direction windows are laid out in. Qt's texts come from the translations of Qt the system has, from the nearest
// one where Qt ships the language for another region only, and in Qt's English where it lacks the language. Call on
// the application's thread before the windows are made; the last call wins.
void ShowProgramInLanguage(TauAutoUpgraderLanguage language);

} // namespace corvella
