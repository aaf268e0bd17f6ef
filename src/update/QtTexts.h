#pragma once

namespace corvella {

// Qt's own texts, the standard buttons of message boxes and wizards among them, in the language of the update texts,
// so that a window never mixes two languages: from the translations of Qt the system has, and Qt's own English where
// they lack the language. Call on the application's thread after the language changes; the last call wins.
void ShowQtTextsInUpdateLanguage();

} // namespace corvella
